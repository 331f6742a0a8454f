#include "sparsegrid/candidates/bucket_index.h"

#include <algorithm>
#include <cmath>

namespace sparsegrid {

namespace {
// About this many samples share a bucket: few enough that a node's k nearest
// usually lie within the 3 x 3 buckets around it for small k.
constexpr double kSamplesPerCell = 2.0;
// Covers the rounding of a root of a squared distance, with room to spare.
constexpr double kReachSlack = 1.0 + 1e-9;

// Column and row counts for `cells` buckets over a w x h box.
void ChooseShape(double w, double h, int cells, int& columns, int& rows) {
    columns = rows = 1;
    if (!(std::isfinite(w) && std::isfinite(h))) return;
    if (w > 0.0 && h > 0.0) {
        double c = std::sqrt(cells * (w / h));
        columns = static_cast<int>(std::min(std::max(c, 1.0), static_cast<double>(cells)));
        rows = std::max(1, cells / columns);
    } else if (w > 0.0) {
        columns = cells;
    } else if (h > 0.0) {
        rows = cells;
    }
}

std::vector<double> Edges(double lo, double hi, int count) {
    std::vector<double> edges;
    edges.reserve(static_cast<std::size_t>(count) + 1);
    edges.push_back(lo);
    for (int i = 1; i < count; ++i) edges.push_back(lo + (hi - lo) * (static_cast<double>(i) / count));
    edges.push_back(hi);
    return edges;
}
}  // namespace

inline int BucketIndex::CellOf(double v, const std::vector<double>& edges, double cellsPerUnit) {
    int n = static_cast<int>(edges.size()) - 1;
    if (n == 1) return 0;
    // Only a first guess (a NaN one gives cell 0): the edge tests below decide.
    // Truncation is the floor here, as the guess is positive where it is cast.
    double guess = (v - edges.front()) * cellsPerUnit;
    int c = !(guess > 0.0) ? 0 : guess >= n - 1 ? n - 1 : static_cast<int>(guess);
    auto e = [&](int i) { return edges[static_cast<std::size_t>(i)]; };
    while (c > 0 && v < e(c)) --c;
    while (c < n - 1 && v >= e(c + 1)) ++c;
    return c;
}

inline int BucketIndex::Column(double x) const {
    return CellOf(x, xEdges_, xCellsPerUnit_);
}
inline int BucketIndex::Row(double y) const {
    return CellOf(y, yEdges_, yCellsPerUnit_);
}

BucketIndex::BucketIndex(const std::vector<Sample>& samples) : samples_(samples) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int finite = 0;
    for (const Sample& s : samples) {
        if (!(std::isfinite(s.x) && std::isfinite(s.y))) continue;
        x0 = finite ? std::min(x0, s.x) : s.x;
        x1 = finite ? std::max(x1, s.x) : s.x;
        y0 = finite ? std::min(y0, s.y) : s.y;
        y1 = finite ? std::max(y1, s.y) : s.y;
        ++finite;
    }
    int cells = std::max(1, static_cast<int>(finite / kSamplesPerCell));
    ChooseShape(x1 - x0, y1 - y0, cells, columns_, rows_);
    xEdges_ = Edges(x0, x1, columns_);
    yEdges_ = Edges(y0, y1, rows_);
    xCellsPerUnit_ = columns_ / (x1 - x0);
    yCellsPerUnit_ = rows_ / (y1 - y0);

    std::vector<int> cellOf(samples.size(), -1);
    cellStart_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        if (!(std::isfinite(s.x) && std::isfinite(s.y))) {
            sideList_.push_back(static_cast<int>(i));
            continue;
        }
        cellOf[i] = Row(s.y) * columns_ + Column(s.x);
        ++cellStart_[static_cast<std::size_t>(cellOf[i]) + 1];
    }
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];

    // Within a bucket the samples stay in stored order.
    xs_.resize(static_cast<std::size_t>(finite));
    ys_.resize(xs_.size());
    indexes_.resize(xs_.size());
    std::vector<int> next(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (cellOf[i] < 0) continue;
        auto at = static_cast<std::size_t>(next[static_cast<std::size_t>(cellOf[i])]++);
        xs_[at] = samples[i].x;
        ys_[at] = samples[i].y;
        indexes_[at] = static_cast<int>(i);
    }
}

void BucketIndex::CollectCell(int column, int row, double x, double y, const NodeRule& rule, double ceiling,
                              NearestSelection& selection) const {
    // Every sample of the cell lies within its edges, so the distance to the
    // cell's rectangle is a true lower bound of their computed distances.
    double gx = std::max(
        {xEdges_[static_cast<std::size_t>(column)] - x, x - xEdges_[static_cast<std::size_t>(column) + 1], 0.0});
    double gy =
        std::max({yEdges_[static_cast<std::size_t>(row)] - y, y - yEdges_[static_cast<std::size_t>(row) + 1], 0.0});
    double nearest = rule.Raise(gx * gx + gy * gy);
    if (nearest > ceiling || (selection.Full() && nearest > selection.WorstDistance())) return;
    auto cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    const double* xs = xs_.data();
    const double* ys = ys_.data();
    const int* indexes = indexes_.data();
    for (int s = cellStart_[cell], end = cellStart_[cell + 1]; s < end; ++s) {
        double dx = x - xs[s];
        double dy = y - ys[s];
        double d2 = rule.Raise(dx * dx + dy * dy);
        if (d2 <= ceiling) selection.Offer(d2, indexes[s]);
    }
}

void BucketIndex::CollectSideList(double x, double y, const NodeRule& rule, double ceiling,
                                  NearestSelection& selection) const {
    for (int i : sideList_) {
        const Sample& s = samples_[static_cast<std::size_t>(i)];
        double dx = x - s.x;
        double dy = y - s.y;
        double d2 = rule.Raise(dx * dx + dy * dy);
        if (d2 <= ceiling) selection.Offer(d2, i);
    }
}

void BucketIndex::CollectEverything(double x, double y, const NodeRule& rule, double ceiling,
                                    NearestSelection& selection) const {
    for (std::size_t i = 0; i < xs_.size(); ++i) {
        double dx = x - xs_[i];
        double dy = y - ys_[i];
        double d2 = rule.Raise(dx * dx + dy * dy);
        if (d2 <= ceiling) selection.Offer(d2, indexes_[i]);
    }
    CollectSideList(x, y, rule, ceiling, selection);
}

std::size_t BucketIndex::CollectWithin(double x, double y, const NodeRule& rule, double bound,
                                       NearestSelection::Entry* out) const {
    std::size_t count = 0;
    auto offer = [&](double sx, double sy, int index) {
        double dx = x - sx;
        double dy = y - sy;
        double d2 = rule.Raise(dx * dx + dy * dy);
        // Written always, kept when within the bound: no branch to mispredict.
        out[count] = {d2, index};
        count += d2 <= bound ? 1 : 0;
    };
    for (int i : sideList_) offer(samples_[static_cast<std::size_t>(i)].x, samples_[static_cast<std::size_t>(i)].y, i);
    if (xs_.empty()) return count;
    // A sample within the bound lies within its root on either axis; the
    // slack and the pad cover the rounding of the root and of differences
    // of coordinates far from 0. Cells are found by the same exact edge
    // tests that placed the samples.
    double reach = std::sqrt(bound) * kReachSlack;
    double pad = reach * 1e-9 + (std::fabs(x) + std::fabs(y)) * 1e-15;
    int c0 = Column(x - reach - pad), c1 = Column(x + reach + pad);
    int r0 = Row(y - reach - pad), r1 = Row(y + reach + pad);
    for (int row = r0; row <= r1; ++row) {
        const std::size_t rowStart = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
        int first = cellStart_[rowStart + static_cast<std::size_t>(c0)];
        int end = cellStart_[rowStart + static_cast<std::size_t>(c1) + 1];
        for (int s = first; s < end; ++s) {
            offer(xs_[static_cast<std::size_t>(s)], ys_[static_cast<std::size_t>(s)],
                  indexes_[static_cast<std::size_t>(s)]);
        }
    }
    return count;
}

void BucketIndex::Collect(double x, double y, const NodeRule& rule, double ceiling, NearestSelection& selection) const {
    // Bucket distances mean nothing for a node that is not at a finite place.
    if (!(std::isfinite(x) && std::isfinite(y))) {
        CollectEverything(x, y, rule, ceiling, selection);
        return;
    }
    CollectSideList(x, y, rule, ceiling, selection);
    if (xs_.empty()) return;
    int cx = Column(x), cy = Row(y);
    auto xe = [&](int i) { return xEdges_[static_cast<std::size_t>(i)]; };
    auto ye = [&](int i) { return yEdges_[static_cast<std::size_t>(i)]; };
    for (int r = 0;; ++r) {
        // Ring r: the buckets at Chebyshev distance r from the node's bucket.
        int r0 = std::max(cy - r, 0), r1 = std::min(cy + r, rows_ - 1);
        int c0 = std::max(cx - r, 0), c1 = std::min(cx + r, columns_ - 1);
        for (int row = r0; row <= r1; ++row) {
            if (row == cy - r || row == cy + r) {
                for (int col = c0; col <= c1; ++col) CollectCell(col, row, x, y, rule, ceiling, selection);
                continue;
            }
            if (cx - r >= 0) CollectCell(cx - r, row, x, y, rule, ceiling, selection);
            if (cx + r < columns_) CollectCell(cx + r, row, x, y, rule, ceiling, selection);
        }
        // Every sample not yet seen lies beyond one of the open sides of the
        // block of rings 0..r; the nearest such side bounds its distance.
        bool open = false;
        double gap = 0.0;
        auto side = [&](double distance) {
            distance = std::max(distance, 0.0);
            gap = open ? std::min(gap, distance) : distance;
            open = true;
        };
        if (cx - r > 0) side(x - xe(cx - r));
        if (cx + r < columns_ - 1) side(xe(cx + r + 1) - x);
        if (cy - r > 0) side(y - ye(cy - r));
        if (cy + r < rows_ - 1) side(ye(cy + r + 1) - y);
        if (!open) return;
        double nearestUnseen = rule.Raise(gap * gap);
        if (!(nearestUnseen <= ceiling)) return;
        // Equal distances must go on: an unseen sample may come earlier in stored order.
        if (selection.Full() && nearestUnseen > selection.WorstDistance()) return;
    }
}

}  // namespace sparsegrid

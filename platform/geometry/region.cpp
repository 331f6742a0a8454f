/*
 * Builds, combines and queries pixel sets held as bands of rows. New shapes go through Builder,
 * fed from top to bottom, which joins touching intervals and equal touching bands; the queries and
 * the comparison rely on that form. Combining cuts both operands into strips at their band edges,
 * merges the column lists of each strip and hands the result to a Builder. Bands only index into a
 * shared array of interval ends, so the two vectors must change together.
 */
#include "platform/geometry/region.h"

#include <algorithm>
#include <limits>

namespace gdi {
namespace detail {
namespace {

// Each mode gives false when both inputs are false, so a merge is outside again after the last end
// and its output holds complete pairs.
bool inside(int mode, bool inA, bool inB) {
    switch (mode) {
        case RGN_AND:
            return inA && inB;
        case RGN_OR:
            return inA || inB;
        case RGN_XOR:
            return inA != inB;
        case RGN_DIFF:
            return inA && !inB;
        default:
            return inA;  // RGN_COPY
    }
}

// Merges two sorted interval lists under a boolean mode into out.
void mergeIntervals(const int* a, std::size_t na, const int* b, std::size_t nb, int mode, std::vector<int>& out) {
    out.clear();
    std::size_t i = 0, j = 0;
    bool inA = false, inB = false, in = false;
    while (i < na || j < nb) {
        int x;
        // An exhausted list must not be read: the order of these tests guards a[i] and b[j].
        if (j >= nb || (i < na && a[i] <= b[j])) {
            x = a[i];
        } else {
            x = b[j];
        }
        // Apply every end at this position before evaluating, so touching
        // intervals do not produce empty pieces.
        while (i < na && a[i] == x) {
            // Ends alternate between start and stop, so passing one flips the state.
            inA = !inA;
            ++i;
        }
        while (j < nb && b[j] == x) {
            inB = !inB;
            ++j;
        }
        // For a = 2, 8 and b = 5, 10, RGN_AND writes 5, 8 and RGN_XOR writes 2, 5, 8, 10.
        const bool now = inside(mode, inA, inB);
        if (now != in) {
            out.push_back(x);
            in = now;
        }
    }
}

}  // namespace

// Ends 1, 4, 4, 6, 9, 9 become 1, 6: the second pair touches the first and the third is empty.
// Only the last stored band is tried for merging, so calls must come in increasing row order.
void Region::Builder::addBand(int top, int bottom, const int* ends, std::size_t count) {
    if (top >= bottom) return;
    scratch_.clear();
    for (std::size_t k = 0; k + 1 < count; k += 2) {
        const int x0 = ends[k], x1 = ends[k + 1];
        if (x0 >= x1) continue;
        // The maximum matters when the new interval lies wholly inside the previous one.
        if (!scratch_.empty() && x0 <= scratch_.back()) {
            scratch_.back() = std::max(scratch_.back(), x1);
        } else {
            scratch_.push_back(x0);
            scratch_.push_back(x1);
        }
    }
    // Rows without pixels are not stored; they remain a gap between bands.
    if (scratch_.empty()) return;
    if (!bands_.empty()) {
        Band& last = bands_.back();
        // Rows must touch as well as match, or the gap between them would be filled.
        if (last.bottom == top && last.count == scratch_.size() &&
            std::equal(scratch_.begin(), scratch_.end(), ends_.begin() + last.first)) {
            last.bottom = bottom;
            return;
        }
    }
    // The index is taken before the ends are appended, so it points at the first of them.
    bands_.push_back(
        Band{top, bottom, static_cast<std::uint32_t>(ends_.size()), static_cast<std::uint32_t>(scratch_.size())});
    ends_.insert(ends_.end(), scratch_.begin(), scratch_.end());
}

Region Region::Builder::finish() {
    Region region;
    region.bands_ = std::move(bands_);
    region.ends_ = std::move(ends_);
    // A moved-from vector has unspecified contents; clearing lets the builder start afresh.
    bands_.clear();
    ends_.clear();
    return region;
}

// Equal sides give an empty region, and so does a rectangle wholly beyond the int range, as
// clamping makes its sides equal.
Region Region::rect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    const int l = clampToInt(std::min(left, right)), r = clampToInt(std::max(left, right));
    const int t = clampToInt(std::min(top, bottom)), b = clampToInt(std::max(top, bottom));
    Builder builder;
    const int ends[2] = {l, r};
    builder.addBand(t, b, ends, 2);
    return builder.finish();
}

// Bands [0, 10) and [5, 15) give strips [0, 5), [5, 10) and [10, 15); within a strip neither
// operand changes. Builder rejoins strips that come out alike. The result is built apart from both
// operands.
Region Region::combine(const Region& a, const Region& b, int mode) {
    // Band edges of each region come sorted already; merge them.
    auto edgesOf = [](const Region& r) {
        std::vector<int> edges;
        edges.reserve(2 * r.bands_.size());
        for (const Band& band : r.bands_) {
            edges.push_back(band.top);
            edges.push_back(band.bottom);
        }
        return edges;
    };
    const std::vector<int> ea = edgesOf(a), eb = edgesOf(b);
    std::vector<int> ys(ea.size() + eb.size());
    std::merge(ea.begin(), ea.end(), eb.begin(), eb.end(), ys.begin());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    Builder builder;
    std::vector<int> merged;
    std::size_t ia = 0, ib = 0;
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
        const int y0 = ys[k], y1 = ys[k + 1];
        while (ia < a.bands_.size() && a.bands_[ia].bottom <= y0) ++ia;
        while (ib < b.bands_.size() && b.bands_[ib].bottom <= y0) ++ib;
        // The skipped bands end at or above y0, so a band starting by y0 covers the whole strip:
        // no band edge lies between y0 and y1.
        const bool hasA = ia < a.bands_.size() && a.bands_[ia].top <= y0;
        const bool hasB = ib < b.bands_.size() && b.bands_[ib].top <= y0;
        const int* xa = hasA ? a.ends(a.bands_[ia]) : nullptr;
        const int* xb = hasB ? b.ends(b.bands_[ib]) : nullptr;
        mergeIntervals(xa, hasA ? a.bands_[ia].count : 0, xb, hasB ? b.bands_[ib].count : 0, mode, merged);
        builder.addBand(y0, y1, merged.data(), merged.size());
    }
    return builder.finish();
}

RECT Region::box() const {
    if (bands_.empty()) return RECT{0, 0, 0, 0};
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
    for (const Band& band : bands_) {
        // Stored bands have at least one interval, so the first and last ends exist and are the
        // extremes.
        left = std::min(left, ends(band)[0]);
        right = std::max(right, ends(band)[band.count - 1]);
    }
    return RECT{left, bands_.front().top, right, bands_.back().bottom};
}

int Region::complexity() const {
    if (bands_.empty()) return NULLREGION;
    // Merging reduces a rectangle to one band with two ends, however many rows it was built from.
    return bands_.size() == 1 && bands_[0].count == 2 ? SIMPLEREGION : COMPLEXREGION;
}

// The hinted band and the one below are tried first, which suits a downward walk; a hint of -1
// goes straight to the search.
int Region::bandAt(int y, int hint) const {
    const int n = static_cast<int>(bands_.size());
    if (hint >= 0 && hint < n) {
        if (bands_[hint].top <= y && y < bands_[hint].bottom) return hint;
        if (hint + 1 < n && bands_[hint + 1].top <= y && y < bands_[hint + 1].bottom) return hint + 1;
    }
    auto it = std::upper_bound(bands_.begin(), bands_.end(), y,
                               [](int value, const Band& band) { return value < band.bottom; });
    // The search finds the first band ending below y, which may start below it too: with [0, 5)
    // and [8, 12), row 6 finds the second band and gives -1.
    if (it == bands_.end() || it->top > y) return -1;
    return static_cast<int>(it - bands_.begin());
}

bool Region::contains(int x, int y) const {
    const int index = bandAt(y, -1);
    if (index < 0) return false;
    const Band& band = bands_[index];
    const int* e = ends(band);
    // The number of ends at or before x is odd exactly inside an interval.
    const auto before = std::upper_bound(e, e + band.count, x) - e;
    return (before & 1) != 0;
}

// Rebuilding is needed because clamping at the int limits can empty intervals or bands, which
// Builder then drops.
void Region::offset(int dx, int dy) {
    Builder builder;
    std::vector<int> moved;
    for (const Band& band : bands_) {
        moved.assign(ends(band), ends(band) + band.count);
        for (int& x : moved) x = clampToInt(std::int64_t{x} + dx);
        builder.addBand(clampToInt(std::int64_t{band.top} + dy), clampToInt(std::int64_t{band.bottom} + dy),
                        moved.data(), moved.size());
    }
    *this = builder.finish();
}

bool Region::operator==(const Region& other) const {
    if (bands_.size() != other.bands_.size()) return false;
    for (std::size_t k = 0; k < bands_.size(); ++k) {
        const Band& a = bands_[k];
        const Band& b = other.bands_[k];
        // Counts are compared first, so the list of the other region is long enough for
        // std::equal.
        if (a.top != b.top || a.bottom != b.bottom || a.count != b.count ||
            !std::equal(ends(a), ends(a) + a.count, other.ends(b)))
            return false;
    }
    return true;
}

}  // namespace detail
}  // namespace gdi

#include "isolith/canvas/label_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace isolith {

namespace {

// Room kept free along the line at each end of a label, and around every box
// against other boxes and lines. The text is drawn at whole degrees while the
// box keeps the line's exact angle; the gap covers the difference.
constexpr double kEndPad = 3.0;
constexpr double kGap = 2.0;
// How far a label that does not fit moves along its line before the next try.
constexpr double kStep = 2.0;
// More cells than this and the cells grow: the grid's memory stays bounded
// on any picture size.
constexpr double kMaxCells = 4.0e6;

double Dot(double ax, double ay, double bx, double by) {
    return ax * bx + ay * by;
}

// Pixel distances stay far below where the square could overflow (the
// coordinates are at most 2^31), so the plain root serves and is much
// quicker than a guarded one.
double Length(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

// Liang-Barsky: narrows [t0, t1] to where p + t·d satisfies lo <= q <= hi
// along one coordinate; false when nothing is left.
bool ClipAxis(double p, double d, double lo, double hi, double& t0, double& t1) {
    if (d == 0.0) return lo <= p && p <= hi;
    double a = (lo - p) / d;
    double b = (hi - p) / d;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
}

// The part [t0, t1] of the segment inside the rectangle; false when none is.
bool ClipSegment(double x1, double y1, double x2, double y2, double left, double top, double right, double bottom,
                 double& t0, double& t1) {
    t0 = 0.0;
    t1 = 1.0;
    return ClipAxis(x1, x2 - x1, left, right, t0, t1) && ClipAxis(y1, y2 - y1, top, bottom, t0, t1);
}

double Radius(const TurnedBox& box, double nx, double ny) {
    return box.halfWidth * std::fabs(Dot(box.ux, box.uy, nx, ny)) +
           box.halfHeight * std::fabs(Dot(box.AcrossX(), box.AcrossY(), nx, ny));
}

}  // namespace

bool BoxesMeet(const TurnedBox& a, const TurnedBox& b) {
    const double axes[4][2] = {{a.ux, a.uy}, {a.AcrossX(), a.AcrossY()}, {b.ux, b.uy}, {b.AcrossX(), b.AcrossY()}};
    for (const auto& n : axes) {
        const double distance = std::fabs(Dot(b.cx - a.cx, b.cy - a.cy, n[0], n[1]));
        if (distance > Radius(a, n[0], n[1]) + Radius(b, n[0], n[1])) return false;
    }
    return true;
}

bool SegmentMeetsBox(const TurnedBox& box, double x1, double y1, double x2, double y2) {
    // In the box's own axes the box is the rectangle |a| <= halfWidth, |b| <= halfHeight.
    const double a1 = Dot(x1 - box.cx, y1 - box.cy, box.ux, box.uy);
    const double b1 = Dot(x1 - box.cx, y1 - box.cy, box.AcrossX(), box.AcrossY());
    const double a2 = Dot(x2 - box.cx, y2 - box.cy, box.ux, box.uy);
    const double b2 = Dot(x2 - box.cx, y2 - box.cy, box.AcrossX(), box.AcrossY());
    double t0 = 0.0;
    double t1 = 1.0;
    return ClipSegment(a1, b1, a2, b2, -box.halfWidth, -box.halfHeight, box.halfWidth, box.halfHeight, t0, t1);
}

LabelRoom::LabelRoom(double left, double top, double right, double bottom, const std::vector<PixelLine>& lines)
    : left_(left), top_(top), right_(right), bottom_(bottom), lines_(lines) {
    const double width = std::max(right - left, 1.0);
    const double height = std::max(bottom - top, 1.0);
    cellSize_ = std::max(cellSize_, std::sqrt(width * height / kMaxCells));
    columns_ = static_cast<int>(width / cellSize_) + 1;
    rows_ = static_cast<int>(height / cellSize_) + 1;
    const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);

    // Each segment is cut to the plot rectangle and walked in steps of at
    // most a cell, so that a long diagonal fills the cells it crosses, not
    // those of its whole bounding box.
    auto forEachCell = [&](auto&& visit) {
        for (std::size_t li = 0; li < lines.size(); ++li) {
            const PixelLine& line = lines[li];
            for (std::size_t j = 0; j + 1 < line.x.size(); ++j) {
                const double x1 = line.x[j], y1 = line.y[j], x2 = line.x[j + 1], y2 = line.y[j + 1];
                // Most segments of a fine line lie inside one cell.
                if (IsInside(x1, y1) && IsInside(x2, y2)) {
                    const CellRange r = CellsOf(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
                    if (r.x0 == r.x1 && r.y0 == r.y1) {
                        visit(static_cast<std::size_t>(r.y0) * columns_ + r.x0, li, j);
                        continue;
                    }
                }
                double t0 = 0.0;
                double t1 = 1.0;
                if (!ClipSegment(x1, y1, x2, y2, left_, top_, right_, bottom_, t0, t1)) continue;
                const double length = Length(x2 - x1, y2 - y1) * (t1 - t0);
                const int pieces = static_cast<int>(std::min(length / cellSize_, 1e6)) + 1;
                int lastCell = -1;
                for (int p = 0; p < pieces; ++p) {
                    const double ta = t0 + (t1 - t0) * p / pieces;
                    const double tb = t0 + (t1 - t0) * (p + 1) / pieces;
                    const double ax = x1 + (x2 - x1) * ta, ay = y1 + (y2 - y1) * ta;
                    const double bx = x1 + (x2 - x1) * tb, by = y1 + (y2 - y1) * tb;
                    const CellRange r = CellsOf(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by));
                    for (int cy = r.y0; cy <= r.y1; ++cy)
                        for (int cx = r.x0; cx <= r.x1; ++cx) {
                            const int cell = cy * columns_ + cx;
                            if (cell == lastCell) continue;
                            visit(static_cast<std::size_t>(cell), li, j);
                            lastCell = cell;
                        }
                }
            }
        }
    };

    std::vector<std::size_t> counts(cells + 1, 0);
    forEachCell([&](std::size_t cell, std::size_t, std::size_t) { ++counts[cell + 1]; });
    for (std::size_t c = 0; c < cells; ++c) counts[c + 1] += counts[c];
    cellStart_.assign(counts.begin(), counts.end());
    segmentLine_.resize(counts[cells]);
    segmentIndex_.resize(counts[cells]);
    forEachCell([&](std::size_t cell, std::size_t li, std::size_t j) {
        const std::size_t at = counts[cell]++;
        segmentLine_[at] = static_cast<std::uint32_t>(li);
        segmentIndex_[at] = static_cast<std::uint32_t>(j);
    });
    cellBoxes_.resize(cells);
}

bool LabelRoom::IsInside(double x, double y) const {
    return left_ <= x && x <= right_ && top_ <= y && y <= bottom_;
}

LabelRoom::CellRange LabelRoom::CellsOf(double minX, double minY, double maxX, double maxY) const {
    auto column = [&](double x) {
        return static_cast<int>(std::clamp((x - left_) / cellSize_, 0.0, static_cast<double>(columns_ - 1)));
    };
    auto row = [&](double y) {
        return static_cast<int>(std::clamp((y - top_) / cellSize_, 0.0, static_cast<double>(rows_ - 1)));
    };
    return {column(minX), row(minY), column(maxX), row(maxY)};
}

bool LabelRoom::Inside(const TurnedBox& box) const {
    const double ex = Radius(box, 1.0, 0.0);
    const double ey = Radius(box, 0.0, 1.0);
    return box.cx - ex >= left_ && box.cx + ex <= right_ && box.cy - ey >= top_ && box.cy + ey <= bottom_;
}

bool LabelRoom::IsClear(const TurnedBox& box, int line, int firstSegment, int lastSegment) const {
    if (!Inside(box)) return false;
    const double ex = Radius(box, 1.0, 0.0);
    const double ey = Radius(box, 0.0, 1.0);
    const CellRange r = CellsOf(box.cx - ex, box.cy - ey, box.cx + ex, box.cy + ey);
    for (int cy = r.y0; cy <= r.y1; ++cy) {
        for (int cx = r.x0; cx <= r.x1; ++cx) {
            const std::size_t cell = static_cast<std::size_t>(cy) * columns_ + cx;
            for (std::uint32_t b : cellBoxes_[cell])
                if (BoxesMeet(box, boxes_[b])) return false;
            for (std::size_t e = cellStart_[cell]; e < cellStart_[cell + 1]; ++e) {
                const int li = static_cast<int>(segmentLine_[e]);
                const int j = static_cast<int>(segmentIndex_[e]);
                if (li == line && firstSegment <= j && j <= lastSegment) continue;
                const PixelLine& other = lines_[li];
                if (SegmentMeetsBox(box, other.x[j], other.y[j], other.x[j + 1], other.y[j + 1])) return false;
            }
        }
    }
    return true;
}

void LabelRoom::Add(const TurnedBox& box) {
    const auto index = static_cast<std::uint32_t>(boxes_.size());
    boxes_.push_back(box);
    const double ex = Radius(box, 1.0, 0.0);
    const double ey = Radius(box, 0.0, 1.0);
    const CellRange r = CellsOf(box.cx - ex, box.cy - ey, box.cx + ex, box.cy + ey);
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) cellBoxes_[static_cast<std::size_t>(cy) * columns_ + cx].push_back(index);
}

namespace {

// Walks one line by arc length and keeps the labels that fit.
class LineWalk {
public:
    LineWalk(const PixelLine& line) : line_(line), arc_(line.x.size(), 0.0) {
        for (std::size_t j = 1; j < arc_.size(); ++j)
            arc_[j] = arc_[j - 1] + Length(line.x[j] - line.x[j - 1], line.y[j] - line.y[j - 1]);
    }

    double Total() const { return arc_.empty() ? 0.0 : arc_.back(); }

    // The segment that holds arc length s, searching forward from `from`.
    std::size_t SegmentAt(double s, std::size_t from) const {
        std::size_t j = from;
        while (j + 2 < arc_.size() && arc_[j + 1] < s) ++j;
        return j;
    }

    void PointAt(double s, std::size_t j, double& x, double& y) const {
        const double length = arc_[j + 1] - arc_[j];
        const double t = length > 0.0 ? std::clamp((s - arc_[j]) / length, 0.0, 1.0) : 0.0;
        x = line_.x[j] + (line_.x[j + 1] - line_.x[j]) * t;
        y = line_.y[j] + (line_.y[j + 1] - line_.y[j]) * t;
    }

    // Where along segment j the line next lies inside the rectangle: s
    // itself when it does, else the arc length where the segment enters it,
    // or the segment's end when it never does.
    double NextInside(double s, std::size_t j, double left, double top, double right, double bottom) const {
        double t0 = 0.0;
        double t1 = 1.0;
        if (!ClipSegment(line_.x[j], line_.y[j], line_.x[j + 1], line_.y[j + 1], left, top, right, bottom, t0, t1))
            return std::max(s, arc_[j + 1]);
        const double length = arc_[j + 1] - arc_[j];
        const double enter = arc_[j] + t0 * length;
        const double leave = arc_[j] + t1 * length;
        if (s < enter) return enter;
        if (s > leave) return std::max(s, arc_[j + 1]);
        return s;
    }

    // True when the vertices strictly between the two points lie within
    // tolerance of the chord from (x0, y0) to (x1, y1).
    bool Straight(std::size_t j0, std::size_t j1, double x0, double y0, double x1, double y1, double chord,
                  double tolerance) const {
        const double nx = -(y1 - y0) / chord;
        const double ny = (x1 - x0) / chord;
        for (std::size_t j = j0 + 1; j <= j1; ++j)
            if (std::fabs(Dot(line_.x[j] - x0, line_.y[j] - y0, nx, ny)) > tolerance) return false;
        return true;
    }

private:
    const PixelLine& line_;
    std::vector<double> arc_;
};

}  // namespace

std::vector<PlacedLabel> PlaceClearLabels(const std::vector<PixelLine>& lines, const std::vector<LabelSize>& sizes,
                                          const LabelSpacing& spacing, double left, double top, double right,
                                          double bottom) {
    std::vector<PlacedLabel> placed;
    // Limits given in reverse order leave no room at all.
    if (!(right > left && bottom > top)) return placed;
    // The room is built at the first stretch that could carry a label: on a
    // noisy field most lines are too short or too crooked for any.
    std::optional<LabelRoom> room;
    for (std::size_t li = 0; li < lines.size() && li < sizes.size(); ++li) {
        const PixelLine& line = lines[li];
        const LabelSize size = sizes[li];
        if (line.x.size() < 2 || size.width <= 0 || size.height <= 0) continue;
        const LineWalk walk(line);
        const double need = size.width + 2.0 * kEndPad;
        // A stretch is straight enough when it bends away from its chord by
        // at most 0.6 of the text height: the line then stays within a few
        // pixels of the label's box, and long labels still find room on
        // gently curving lines.
        const double tolerance = std::max(1.0, size.height * 0.6);
        const double total = walk.Total();
        double s = std::max(spacing.first, 0.0);
        std::size_t j0 = 0;
        std::size_t j1 = 0;
        while (s + need <= total) {
            j0 = walk.SegmentAt(s, j0);
            // Stretches outside the plot are skipped in one step, so that a
            // line far beyond the picture costs no walk along it.
            const double inside = walk.NextInside(s, j0, left, top, right, bottom);
            if (inside > s) {
                s = inside;
                continue;
            }
            const double e = s + need;
            j1 = walk.SegmentAt(e, std::max(j0, j1));
            double x0, y0, x1, y1;
            walk.PointAt(s, j0, x0, y0);
            walk.PointAt(e, j1, x1, y1);
            const double chord = Length(x1 - x0, y1 - y0);
            if (chord < size.width + 2.0 || !walk.Straight(j0, j1, x0, y0, x1, y1, chord, tolerance)) {
                s += kStep;
                continue;
            }
            // Read left to right; a vertical label reads upward (Y grows down).
            double ux = (x1 - x0) / chord;
            double uy = (y1 - y0) / chord;
            if (ux < 0.0 || (ux == 0.0 && uy > 0.0)) {
                ux = -ux;
                uy = -uy;
            }
            const TurnedBox box{(x0 + x1) * 0.5, (y0 + y1) * 0.5, ux, uy, size.width * 0.5, size.height * 0.5};
            const TurnedBox guarded = box.Grown(kGap);
            if (!room) room.emplace(left, top, right, bottom, lines);
            if (!room->IsClear(guarded, static_cast<int>(li), static_cast<int>(j0), static_cast<int>(j1))) {
                s += kStep;
                continue;
            }
            room->Add(guarded);
            placed.push_back({static_cast<int>(li), static_cast<int>(j0), static_cast<int>(j1 + 1), box});
            s = e + std::max(spacing.spacing, 0.0);
        }
    }
    return placed;
}

}  // namespace isolith

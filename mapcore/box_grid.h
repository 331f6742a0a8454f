#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace mapcore {

struct Box {
    double xMin, yMin, xMax, yMax;
    bool Contains(const Box& o) const { return xMin <= o.xMin && yMin <= o.yMin && xMax >= o.xMax && yMax >= o.yMax; }
};

// A uniform grid of cells over a set of boxes: each box is listed in every
// cell it overlaps, so the boxes that may hold a point are found without
// looking at the others. Built once, then read only; safe for concurrent
// readers.
class BoxGrid {
public:
    explicit BoxGrid(const std::vector<Box>& boxes) {
        if (boxes.empty()) return;
        whole_ = boxes.front();
        for (const Box& b : boxes) {
            whole_.xMin = std::min(whole_.xMin, b.xMin);
            whole_.yMin = std::min(whole_.yMin, b.yMin);
            whole_.xMax = std::max(whole_.xMax, b.xMax);
            whole_.yMax = std::max(whole_.yMax, b.yMax);
        }
        // About one box per cell, but not so many cells that a box covering
        // the whole area costs more than the rest together.
        side_ = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(boxes.size()))), 1, 256);
        std::vector<std::size_t> counts(static_cast<std::size_t>(side_) * side_ + 1, 0);
        auto each = [&](const Box& b, auto&& visit) {
            const int i0 = Column(b.xMin), i1 = Column(b.xMax), j0 = Row(b.yMin), j1 = Row(b.yMax);
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i) visit(static_cast<std::size_t>(j) * side_ + i);
        };
        for (const Box& b : boxes) each(b, [&](std::size_t cell) { ++counts[cell + 1]; });
        for (std::size_t c = 1; c < counts.size(); ++c) counts[c] += counts[c - 1];
        start_ = counts;
        entries_.resize(counts.back());
        for (std::size_t k = 0; k < boxes.size(); ++k)
            each(boxes[k], [&](std::size_t cell) { entries_[counts[cell]++] = k; });
    }

    // Calls visit(index) for each box listed in the cell that holds (x, y),
    // a superset of the boxes that contain the point.
    template <class Visit>
    void NearPoint(double x, double y, Visit&& visit) const {
        if (entries_.empty()) return;
        const std::size_t cell = static_cast<std::size_t>(Row(y)) * side_ + Column(x);
        for (std::size_t e = start_[cell]; e < start_[cell + 1]; ++e) visit(entries_[e]);
    }

private:
    // Cell numbers are clamped, so positions outside the whole box (and NaN)
    // land in a border cell instead of outside the table.
    int Cell(double v, double low, double high) const {
        if (!(high > low)) return 0;
        const double t = (v - low) / (high - low) * side_;
        if (!(t >= 0.0)) return 0;
        return t >= side_ ? side_ - 1 : static_cast<int>(t);
    }
    int Column(double x) const { return Cell(x, whole_.xMin, whole_.xMax); }
    int Row(double y) const { return Cell(y, whole_.yMin, whole_.yMax); }

    Box whole_{0, 0, 0, 0};
    int side_ = 1;
    std::vector<std::size_t> start_, entries_;
};

}  // namespace mapcore

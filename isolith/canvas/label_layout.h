#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace isolith {

// A label box in pixels (Y down): centre, unit direction of the text's
// baseline (reading left to right) and half extents along and across it.
struct TurnedBox {
    double cx = 0.0;
    double cy = 0.0;
    double ux = 1.0;  // baseline direction
    double uy = 0.0;
    double halfWidth = 0.0;
    double halfHeight = 0.0;

    // The direction across the baseline, pointing from the text's top to its
    // bottom.
    double AcrossX() const { return -uy; }
    double AcrossY() const { return ux; }
    TurnedBox Grown(double by) const { return {cx, cy, ux, uy, halfWidth + by, halfHeight + by}; }
};

// One line of the picture in pixel coordinates (reals, Y down).
struct PixelLine {
    std::vector<double> x;
    std::vector<double> y;
};

// A placed label: which line, the vertices that bound the stretch it sits
// on, and its box.
struct PlacedLabel {
    int line = 0;
    int firstVertex = 0;
    int lastVertex = 0;
    TurnedBox box;
};

// The room left for labels: the plot rectangle less the lines of the picture
// and the labels placed so far. Lines are bucketed into square cells so that a
// box meets only the segments near it.
//
// Plain data of one drawing call: not shared between threads.
class LabelRoom {
public:
    // The plot rectangle [left, right] x [top, bottom] in pixels.
    LabelRoom(double left, double top, double right, double bottom, const std::vector<PixelLine>& lines);

    // True when the box lies inside the plot rectangle, meets no placed box
    // and crosses no segment, except those of line `line` from segment
    // firstSegment to lastSegment (the stretch the label sits on).
    bool IsClear(const TurnedBox& box, int line, int firstSegment, int lastSegment) const;
    void Add(const TurnedBox& box);

private:
    struct CellRange {
        int x0, y0, x1, y1;
    };
    CellRange CellsOf(double minX, double minY, double maxX, double maxY) const;
    bool Inside(const TurnedBox& box) const;
    bool IsInside(double x, double y) const;

    double left_, top_, right_, bottom_;
    double cellSize_ = 16.0;
    int columns_ = 1;
    int rows_ = 1;
    const std::vector<PixelLine>& lines_;
    // Segments of each cell, as (line, segment) pairs: cell c holds entries
    // cellStart_[c] .. cellStart_[c + 1] - 1.
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> segmentLine_;
    std::vector<std::uint32_t> segmentIndex_;
    std::vector<TurnedBox> boxes_;
    std::vector<std::vector<std::uint32_t>> cellBoxes_;
};

// What the placement needs of one label text.
struct LabelSize {
    int width = 0;   // measured width (text extent + 2)
    int height = 0;  // text height
};

// Spacing rules along each line, in pixels of arc length.
struct LabelSpacing {
    double first = 20.0;     // from the line's start to its first label
    double spacing = 250.0;  // from the end of one label to the start of the next
};

// Places labels on every line so that no two boxes meet, each stays inside
// the plot rectangle and crosses no other line. Each label sits on a stretch
// of its line that is nearly straight; where one does not fit, it moves along
// the line to the next place where it does, or is left out. The lines are
// taken in their order, so the result does not depend on anything but the
// input.
std::vector<PlacedLabel> PlaceClearLabels(const std::vector<PixelLine>& lines, const std::vector<LabelSize>& sizes,
                                          const LabelSpacing& spacing, double left, double top, double right,
                                          double bottom);

// True when two boxes share a point (separating axes).
bool BoxesMeet(const TurnedBox& a, const TurnedBox& b);
// True when the segment from (x1, y1) to (x2, y2) meets the box.
bool SegmentMeetsBox(const TurnedBox& box, double x1, double y1, double x2, double y2);

}  // namespace isolith

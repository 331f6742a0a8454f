#include "isolith/colorscale/legend_pass.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/pixel_math.h"
#include "isolith/colorscale/color_scale.h"
#include "isolith/colorscale/legend_label.h"
#include "isolith/colorscale/legend_layout.h"
#include "isolith/canvas/safe_divide.h"

namespace isolith {

namespace {

// Formats, measures and (when drawing) paints the legend's numbers, and keeps
// the widest measured width.
class LegendNumbers {
public:
    LegendNumbers(const GColorScale& scale, GCanvas& canvas, bool draw, int x)
        : scale_(scale), canvas_(canvas), draw_(draw), x_(x) {}

    // Formats and measures the number; returns its measured height and keeps
    // its width. Without a context both stay 0.
    int Measure(double value) {
        FormatLabel(scale_.labelFormat, value, scale_.suffixSet == 1 ? scale_.labelSuffix : nullptr, text_);
        int measuredWidth = 0;
        int measuredHeight = 0;
        canvas_.MeasureText(text_, measuredWidth, measuredHeight);
        width_ = std::max(width_, measuredWidth);
        return measuredHeight;
    }

    // Paints the number last measured at row y.
    void Draw(int y) const {
        if (draw_) canvas_.DrawText(x_, y, text_);
    }

    int Width() const { return width_; }

private:
    const GColorScale& scale_;
    GCanvas& canvas_;
    const bool draw_;
    const int x_;
    char text_[kLegendTextSize] = {};
    int width_ = 0;
};

// Rows of the boundaries: by value, the upper limit at the column's top and
// values growing upward; or, with equal boxes, by index, each box taking the
// same share of the column.
class BoundaryRows {
public:
    BoundaryRows(const GColorScale& scale, const LegendColumn& column)
        : scale_(scale),
          top_(column.top),
          pixelsPerUnit_(SafeDivide(column.height, scale.upperLimit - scale.lowerLimit)),
          pixelsPerBox_(SafeDivide(column.height, static_cast<double>(scale.colorCount))) {}

    int Row(int c) const {
        if (scale_.equalBoxes)
            return SaturatingTrunc(static_cast<double>(scale_.colorCount - c) * pixelsPerBox_ + top_);
        return SaturatingTrunc((scale_.upperLimit - scale_.boundaries[c]) * pixelsPerUnit_ + top_);
    }
    double Top() const { return top_; }

private:
    const GColorScale& scale_;
    const double top_;
    const double pixelsPerUnit_;
    const double pixelsPerBox_;
};

void PaintBoxes(const GColorScale& scale, GCanvas& canvas, bool draw, const LegendBoxes& boxes,
                const BoundaryRows& rows, gdi::COLORREF outline) {
    int top = SaturatingTrunc(rows.Top());
    // Top to bottom: the highest colour first. Each box starts on the row
    // where the one above ended, so neighbours share their edge row.
    for (int i = 0; i < scale.colorCount; ++i) {
        const int c = scale.colorCount - 1 - i;
        const int bottom = rows.Row(c);
        canvas.SetLineColor(scale.showItemBoundaries != 0 ? outline : scale.colors[c]);
        canvas.SetFillColor(scale.colors[c]);
        if (draw) {
            const int xs[4] = {boxes.x0, boxes.x1, boxes.x1, boxes.x0};
            const int ys[4] = {top, top, bottom, bottom};
            canvas.FillPixelPolygon(xs, ys, 4);
        }
        top = bottom;
    }
}

// At most steps further numbers below the first, evenly spaced down to the
// lower limit, and never more than one per colour. Value and row are
// accumulated so that the last row lands exactly on the last even row.
void EvenNumbers(const GColorScale& scale, LegendNumbers& numbers, int firstRow, int steps, double columnHeight) {
    const double valueStep = (scale.upperLimit - scale.lowerLimit) / steps;
    const double rowStep = columnHeight / steps;
    double lastRow = firstRow;
    for (int k = 0; k < steps; ++k) lastRow += rowStep;
    const int lastY = SaturatingTrunc(lastRow);

    double value = scale.upperLimit;
    double row = firstRow;
    for (int i = 0; i < scale.colorCount; ++i) {
        value -= valueStep;
        row += rowStep;
        const int y = SaturatingTrunc(row);
        if (y > lastY) break;
        numbers.Measure(value);
        numbers.Draw(y);
    }
}

// Boundary c's number centred on its row when it starts below nextFreeRow;
// returns the row where the next number may start. Skipped numbers still
// widen the legend.
int BoundaryNumber(const GColorScale& scale, LegendNumbers& numbers, const BoundaryRows& rows, int c, int nextFreeRow,
                   int& drawnAt) {
    const int measuredHeight = numbers.Measure(scale.boundaries[c]);
    const int y = SaturatingTrunc(rows.Row(c) - measuredHeight * 0.5);
    if (y <= nextFreeRow) return nextFreeRow;
    numbers.Draw(y);
    drawnAt = y;
    return SaturatingInt(std::int64_t{y} + measuredHeight);
}

// One number per boundary, top to bottom, skipped where it would overlap the
// number above it.
void BoundaryNumbers(const GColorScale& scale, LegendNumbers& numbers, int nextFreeRow, const BoundaryRows& rows) {
    int drawnAt = 0;
    for (int c = scale.colorCount - 1; c >= 0; --c)
        nextFreeRow = BoundaryNumber(scale, numbers, rows, c, nextFreeRow, drawnAt);
}

// The level boundaries first, top to bottom, each where it does not overlap
// the one above; then the upper limit above them and the lowest boundary
// below them, each only where it is clear of the level numbers.
void LevelNumbers(const GColorScale& scale, LegendNumbers& numbers, int firstRow, int firstHeight,
                  const BoundaryRows& rows) {
    int nextFreeRow = INT_MIN;
    int firstLevelRow = INT_MAX;
    for (int c = scale.colorCount - 1; c >= 1; --c) {
        int drawnAt = INT_MAX;
        nextFreeRow = BoundaryNumber(scale, numbers, rows, c, nextFreeRow, drawnAt);
        firstLevelRow = std::min(firstLevelRow, drawnAt);
    }
    numbers.Measure(scale.upperLimit);
    if (std::int64_t{firstRow} + firstHeight < firstLevelRow) numbers.Draw(firstRow);
    if (scale.colorCount >= 1) {
        int drawnAt = 0;
        BoundaryNumber(scale, numbers, rows, 0, nextFreeRow, drawnAt);
    }
}

// The title stands on the boxes' left edge, just above the first number's
// row, or at the picture's top when there is no room above. Returns its
// measured width.
int Title(const GColorScale& scale, GCanvas& canvas, bool draw, int x, int firstRow) {
    if (scale.title.empty()) return 0;
    int width = 0;
    int height = 0;
    canvas.MeasureText(scale.title.c_str(), width, height);
    const int y = std::max(0, SaturatingInt(std::int64_t{firstRow} - height - 2));
    if (draw) canvas.DrawText(x, y, scale.title.c_str());
    return width;
}

}  // namespace

void LegendPass(GColorScale& scale, GCanvas& canvas, bool draw) {
    BuildLabelFormat(scale.lowerLimit, scale.upperLimit, scale.decimalPlaces, scale.labelFormat,
                     sizeof scale.labelFormat);
    const PixelSize size = canvas.GetSize();
    const gdi::COLORREF lineColor = canvas.GetLineColor();
    const gdi::COLORREF fillColor = canvas.GetFillColor();

    int left = 0;
    LegendColumn column;
    if (draw) {
        left = scale.legendLeft;
        column = {static_cast<double>(scale.legendTop), static_cast<double>(scale.legendHeight)};
    } else {
        const PixelRect margins = canvas.GetMargins();
        column = ColumnGeometry(size.height, margins.top, margins.bottom, scale.topInset, scale.bottomInset);
        scale.legendTop = SaturatingTrunc(column.top);
        scale.legendHeight = SaturatingTrunc(column.height);
    }

    // A font that cannot be selected leaves the canvas's own font in use.
    canvas.SelectFont(&scale.legendFont);
    const LegendBoxes boxes = BoxGeometry(size.width, left);
    const BoundaryRows rows(scale, column);
    int textWidth = 0;
    int textHeight = 0;
    canvas.MeasureText("1234567890", textWidth, textHeight);
    const int steps = EvenStepCount(textHeight, column.height);
    // The first number is centred on the column's top edge.
    const int firstRow = SaturatingTrunc(SaturatingTrunc(column.top) - textHeight * 0.5);

    PaintBoxes(scale, canvas, draw, boxes, rows, lineColor);

    LegendNumbers numbers(scale, canvas, draw, boxes.xLabel);
    const int firstHeight = numbers.Measure(scale.upperLimit);
    if (scale.levelLabels) {
        LevelNumbers(scale, numbers, firstRow, firstHeight, rows);
    } else {
        numbers.Draw(firstRow);
        // Evenly stepped numbers would not match boxes of equal height.
        if (scale.evenLabels == 1 && !scale.equalBoxes)
            EvenNumbers(scale, numbers, firstRow, steps, column.height);
        else
            BoundaryNumbers(scale, numbers, SaturatingInt(std::int64_t{firstRow} + firstHeight), rows);
    }
    const int titleWidth = Title(scale, canvas, draw, boxes.x0, firstRow);

    scale.legendWidth = SaturatingInt(
        std::max(std::int64_t{boxes.xLabel} + 3 + numbers.Width(), std::int64_t{boxes.x0} + 3 + titleWidth));
    canvas.SetLineColor(lineColor);
    canvas.SetFillColor(fillColor);
    canvas.ReleaseFont();
}

void DrawLegend(GColorScale& scale, GCanvas& canvas) {
    if (scale.visible != 1) return;
    LegendPass(scale, canvas, false);
    canvas.AddMargins(0, 0, scale.legendWidth, 0);
    scale.legendLeft = SaturatingInt(std::int64_t{canvas.PixelX(canvas.GetNormalisedLimits().xMax)} + 2);
    LegendPass(scale, canvas, true);
}

}  // namespace isolith

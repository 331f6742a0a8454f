#include "isolith/colorscale/legend_pass.h"

#include <algorithm>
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

// Row of a boundary value: the upper limit at the column's top, values
// growing upward.
int BoundaryRow(const GColorScale& scale, double value, double pixelsPerUnit, double columnTop) {
    return SaturatingTrunc((scale.upperLimit - value) * pixelsPerUnit + columnTop);
}

void PaintBoxes(const GColorScale& scale, GCanvas& canvas, bool draw, const LegendBoxes& boxes, double pixelsPerUnit,
                double columnTop, gdi::COLORREF outline) {
    int top = SaturatingTrunc(columnTop);
    // Top to bottom: the highest colour first. Each box starts on the row
    // where the one above ended, so neighbours share their edge row.
    for (int i = 0; i < scale.colorCount; ++i) {
        const int c = scale.colorCount - 1 - i;
        const int bottom = BoundaryRow(scale, scale.boundaries[c], pixelsPerUnit, columnTop);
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

// One number per boundary, centred on its row, skipped where it would overlap
// the number above it. Skipped numbers still widen the legend.
void BoundaryNumbers(const GColorScale& scale, LegendNumbers& numbers, int nextFreeRow, double pixelsPerUnit,
                     double columnTop) {
    for (int i = 0; i < scale.colorCount; ++i) {
        const int c = scale.colorCount - 1 - i;
        const int row = BoundaryRow(scale, scale.boundaries[c], pixelsPerUnit, columnTop);
        const int measuredHeight = numbers.Measure(scale.boundaries[c]);
        const int y = SaturatingTrunc(row - measuredHeight * 0.5);
        if (y > nextFreeRow) {
            numbers.Draw(y);
            nextFreeRow = SaturatingInt(std::int64_t{y} + measuredHeight);
        }
    }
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
    const double pixelsPerUnit = SafeDivide(column.height, scale.upperLimit - scale.lowerLimit);
    int textWidth = 0;
    int textHeight = 0;
    canvas.MeasureText("1234567890", textWidth, textHeight);
    const int steps = EvenStepCount(textHeight, column.height);
    // The first number is centred on the column's top edge.
    const int firstRow = SaturatingTrunc(SaturatingTrunc(column.top) - textHeight * 0.5);

    PaintBoxes(scale, canvas, draw, boxes, pixelsPerUnit, column.top, lineColor);

    LegendNumbers numbers(scale, canvas, draw, boxes.xLabel);
    const int firstHeight = numbers.Measure(scale.upperLimit);
    numbers.Draw(firstRow);
    if (scale.evenLabels == 1)
        EvenNumbers(scale, numbers, firstRow, steps, column.height);
    else
        BoundaryNumbers(scale, numbers, SaturatingInt(std::int64_t{firstRow} + firstHeight), pixelsPerUnit, column.top);

    scale.legendWidth = SaturatingInt(std::int64_t{boxes.xLabel} + 3 + numbers.Width());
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

#pragma once

#include <optional>
#include <string>

#include "isolith/canvas/font_description.h"
#include "isolith/axes/drawable.h"
#include "isolith/axes/side.h"
#include "isolith/axes/tick_plan.h"
#include "platform/gdi.h"

namespace isolith {

class GCanvas;

enum AxisOrientation : int { kHorizontal = 1, kVertical = 2 };

// One axis along one edge of the plot: a line, ticks with numbers, optional
// grid lines across the plot (long ticks) and an optional title. It reports
// the margin it needs outside the plot and draws itself through the canvas.
class GAxe : public G2D {
public:
    // A new axis on the given side, with the initial settings of every axis.
    explicit GAxe(int sideCode = kSideBottom);

    // --- Geometry and measurements (axis.cpp) ---

    // Places the axis on its side of the plot's world rectangle.
    void SetGeometry(const WorldRect& newPlot);
    // The segment clipped to the canvas surface; may be inverted when the
    // axis lies outside it.
    void ClipToSurface(const GCanvas& canvas);
    double VisibleLength() const;
    int PixelLength(const GCanvas& canvas) const;
    // Visible start of the axis along its direction.
    double Start() const { return IsVertical() ? visibleY0 : visibleX0; }
    int LabelAlongSize(GCanvas& canvas);
    // Extent of the numbers across the axis; also kept in labelDepth.
    int MeasureLabelDepth(GCanvas& canvas);
    int TitleHeight(GCanvas& canvas);
    // A tick number in the current decimal places, at most 255 characters.
    std::string FormatLabel(double value) const;

    // --- Ticks and margin (axis_ticks.cpp) ---

    // Chooses the ticks; with automatic decimals also the decimal places.
    TickPlan ComputeTicks(GCanvas& canvas);
    // Adds the pixels the axis needs outside the plot to its side of needs
    // (xMin left, yMin top, xMax right, yMax bottom). Nothing without canvas
    // or when the axis is hidden.
    void MarginNeed(GCanvas* canvas, WorldRect& needs);

    // --- Drawing (axis_drawing.cpp) ---

    // 0 after drawing, -1 when the axis is hidden.
    int Draw(GCanvas& canvas);
    void DrawTicksAndLabels(GCanvas& canvas);
    void DrawTickMark(GCanvas& canvas, int x, int y) const;

    // --- Settings ---

    // Manual ticks from start, count steps of step; automatic ticks off.
    void SetTicks(double start, double step, int count);
    // Fixed decimal places; automatic decimals off.
    void SetDecimalPlaces(int places);
    // No text leaves the title; an empty text removes it.
    void SetTitle(const char* newTitle);

    // Only manual ticks widen the caller's rectangle: to the tick run.
    void ExtendBounds(double& xMin, double& yMin, double& xMax, double& yMax) const override;

    bool IsVertical() const { return orientation == kVertical; }

    double x0 = 0.0, x1 = 1.0;
    double y0 = 0.0, y1 = 1.0;
    double visibleX0 = 0.0, visibleX1 = 0.0;
    double visibleY0 = 0.0, visibleY1 = 0.0;
    gdi::LOGFONTA labelFont = DefaultLabelFont();
    gdi::LOGFONTA titleFont = DefaultLabelFont();
    gdi::COLORREF titleColor = 0;  // also the colour of the numbers
    int labelGap = 15;
    int autoDecimals = 1;
    int decimalPlaces = 2;
    int tickLength = 3;
    int labelDepth = 0;  // until the first margin calculation
    std::optional<std::string> title;
    int orientation = kHorizontal;
    int side = kSideBottom;
    double tickStart = 0.0;
    double tickEnd = 0.0;
    double tickStep = 1.0;
    int tickCount = 1;
    int autoTicks = 1;
    int longTicks = 1;
    WorldRect plot;

private:
    struct Extent {
        int width = 0;
        int height = 0;
    };
    // The larger width and height of the numbers at the two visible ends.
    Extent EndLabelExtent(GCanvas& canvas) const;
    TickSettings Settings() const;
};

}  // namespace isolith

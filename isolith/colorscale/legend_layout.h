#pragma once

namespace isolith {

// Top and height of the colour column, in pixels (reals).
struct LegendColumn {
    double top = 0.0;
    double height = 0.0;
};

// Left and right edge of the colour boxes and the left edge of the numbers.
struct LegendBoxes {
    int x0 = 0;
    int x1 = 0;
    int xLabel = 0;
};

// The column between the canvas's top and bottom margins less the two insets,
// each clamped so that the column stays inside that band.
LegendColumn ColumnGeometry(int canvasHeight, int marginTop, int marginBottom, double topInset, double bottomInset);

// Boxes from W / 320 to W / 32 right of the legend's left edge; the numbers
// start 30 % of the box width further right.
LegendBoxes BoxGeometry(int canvasWidth, int legendLeft);

// Number of even label steps: 10, halved while two text heights do not fit
// into one step, but never below 2 (so 10, 5 or 2).
int EvenStepCount(int textHeight, double columnHeight);

}  // namespace isolith

/*
 * Works out where the legend's column, boxes and numbers go, purely from sizes, margins and
 * insets. The legend pass takes the column from here only when measuring, but the boxes and the
 * step count in both runs.
 */
#include "isolith/colorscale/legend_layout.h"

#include <algorithm>
#include <cstdint>

#include "isolith/canvas/pixel_math.h"

namespace isolith {

LegendColumn ColumnGeometry(int canvasHeight, int marginTop, int marginBottom, double topInset, double bottomInset) {
    // Taken in 64 bits: margins accumulate and may be large.
    const double between = static_cast<double>(std::int64_t{canvasHeight} - (std::int64_t{marginTop} + marginBottom));
    const double f = std::clamp(topInset, 0.0, 1.0);
    // Insets of 0.15 and 0.15 leave 0.7 of the band; 0.8 and 0.3 would leave -0.1, which becomes
    // an empty column.
    const double g = std::clamp(1.0 - f - bottomInset, 0.0, 1.0 - f);
    return {between * f + marginTop, between * g};
}

LegendBoxes BoxGeometry(int canvasWidth, int legendLeft) {
    LegendBoxes boxes;
    boxes.x0 = SaturatingTrunc(canvasWidth * 0.003125 + legendLeft);
    boxes.x1 = SaturatingTrunc(canvasWidth * 0.03125 + legendLeft);
    const int labelGap = SaturatingTrunc((static_cast<double>(boxes.x1) - boxes.x0) * 0.3);
    boxes.xLabel = SaturatingInt(std::int64_t{boxes.x1} + labelGap);
    return boxes;
}

int EvenStepCount(int textHeight, double columnHeight) {
    const double twoLines = 2.0 * textHeight;
    int steps = 10;
    // Text 12 high in a column of 200: 24 exceeds 20, so 10 steps become 5, and 24 fits into 40.
    if (twoLines > columnHeight / steps) {
        do {
            if (steps <= 2) break;
            steps = static_cast<int>(steps * 0.5);
        } while (twoLines > columnHeight / steps);
    }
    return steps;
}

}  // namespace isolith

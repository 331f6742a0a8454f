/*
 * Draws an axis in pixels: the line, then the mark and number of each tick, then the title. Draw
 * clips first, because the line, its length and the ticks all come from the visible segment. The
 * ticks are planned anew under the present mapping, but the title's distance comes from
 * labelDepth, so the margin calculation has to run before drawing. Each selected font is released
 * before the next one is selected.
 */
#include "isolith/axes/axis.h"

#include <cstdint>
#include <utility>

#include "isolith/axes/pixel_offset.h"
#include "isolith/axes/text_item.h"
#include "isolith/canvas/canvas.h"

namespace isolith {

int GAxe::Draw(GCanvas& canvas) {
    if (visible == 0) return -1;
    ClipToSurface(canvas);
    canvas.DrawPixelLine(canvas.PixelX(visibleX0), canvas.PixelY(visibleY0), canvas.PixelX(visibleX1),
                         canvas.PixelY(visibleY1));
    DrawTicksAndLabels(canvas);
    return 0;
}

void GAxe::DrawTicksAndLabels(GCanvas& canvas) {
    const double length = VisibleLength();
    const double start = Start();
    const double end = start + length;
    // The pixel row (horizontal axis) or column (vertical axis) of the line.
    const int at = IsVertical() ? canvas.PixelX(visibleX0) : canvas.PixelY(visibleY0);
    // Offsets from the line are summed in 64 bits: the line may sit at a
    // saturated pixel.
    const std::int64_t tick = tickLength;
    const std::int64_t depth = labelDepth;

    GText text;
    text.SetColor(titleColor);
    // This comes before the label font is selected, because planning selects and releases that
    // font itself. It also sets the decimalPlaces that FormatLabel uses in the loop below.
    const TickPlan plan = ComputeTicks(canvas);
    // The run begins at the first tick not below the visible start: first 0, step 5 and start 12
    // give 15.
    const TickRun run(plan.first, plan.step, start, end, PixelLength(canvas));

    canvas.SelectFont(&labelFont);
    run.ForEach([&](double t) {
        text.SetText(FormatLabel(t).c_str());
        if (IsVertical()) {
            const int y = canvas.PixelY(t);
            DrawTickMark(canvas, at, y);
            // Beside a vertical axis the number stands one pixel clear of the tick: a line at 50
            // with tick length 3 puts its right edge at 46.
            if (side == kSideLeft) text.Draw(canvas, TextPlacement::kLeftOf, PixelOffset(at, -tick - 1), y);
            if (side == kSideRight) text.Draw(canvas, TextPlacement::kRightOf, PixelOffset(at, tick + 1), y);
        } else {
            const int x = canvas.PixelX(t);
            DrawTickMark(canvas, x, at);
            if (side == kSideBottom) text.Draw(canvas, TextPlacement::kCenteredBelow, x, PixelOffset(at, tick));
            if (side == kSideTop) text.Draw(canvas, TextPlacement::kCenteredAbove, x, PixelOffset(at, -tick));
        }
    });
    canvas.ReleaseFont();

    canvas.SelectFont(&titleFont);
    if (title) {
        text.SetText(title->c_str());
        // The title is centred on the visible part, not on the whole axis: visible from 2 to 10,
        // it stands at 6.
        const double middle = start + length * 0.5;
        if (IsVertical()) {
            const int y = canvas.PixelY(middle);
            // The anchor clears tick and numbers: a line at 100, depth 20 and tick 3 give 76.
            if (side == kSideLeft)
                text.Draw(canvas, TextPlacement::kUpwardLeftOf, PixelOffset(at, -depth - tick - 1), y);
            if (side == kSideRight)
                text.Draw(canvas, TextPlacement::kUpwardRightOf, PixelOffset(at, depth + tick + 1), y);
        } else {
            const int x = canvas.PixelX(middle);
            if (side == kSideBottom) text.Draw(canvas, TextPlacement::kCenteredBelow, x, PixelOffset(at, depth + tick));
            if (side == kSideTop) text.Draw(canvas, TextPlacement::kCenteredAbove, x, PixelOffset(at, -depth - tick));
        }
    }
    canvas.ReleaseFont();
}

void GAxe::DrawTickMark(GCanvas& canvas, int x, int y) const {
    const bool vertical = IsVertical();
    // Both lines run across the axis: along a row for a vertical axis, along
    // a column for a horizontal one.
    auto across = [&](int from, int to) {
        if (vertical)
            canvas.DrawPixelLine(from, y, to, y);
        else
            canvas.DrawPixelLine(x, from, x, to);
    };
    const int at = vertical ? x : y;
    const std::int64_t tick = tickLength;
    // The mark reaches equally far to both sides of the line: at 50 with length 3 it runs from 47
    // to 53.
    across(PixelOffset(at, -tick), PixelOffset(at, tick));
    if (!longTicks) return;
    // Grid lines span the plot set by SetGeometry, in the direction across the axis, and are not
    // cut to the visible segment.
    int from = vertical ? canvas.PixelX(plot.xMin) : canvas.PixelY(plot.yMin);
    int to = vertical ? canvas.PixelX(plot.xMax) : canvas.PixelY(plot.yMax);
    // The right and the top axis draw their grid lines from their own side.
    if (side == kSideRight || side == kSideTop) std::swap(from, to);
    across(from, to);
}

}  // namespace isolith

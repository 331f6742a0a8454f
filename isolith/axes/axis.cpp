/*
 * Places one axis on its edge of the plot, cuts it to the canvas surface and measures its length
 * and texts for tick planning, margins and drawing. SetGeometry has to run before ClipToSurface,
 * which fills the visible segment that the lengths and number sizes are read from. Those sizes
 * also depend on decimalPlaces, which has to be set before they are measured. SetTicks and
 * SetDecimalPlaces each switch off the automatic choice they replace.
 */
#include "isolith/axes/axis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "isolith/canvas/pixel_math.h"
#include "isolith/canvas/canvas.h"

namespace isolith {

namespace {

// Longest tick number kept, not counting the terminator.
constexpr int kMostLabelChars = 255;

}  // namespace

// A code that is neither left nor right gives a horizontal axis. Orientation is derived only here,
// so changing side alone later would leave the two out of step.
GAxe::GAxe(int sideCode) : orientation(IsVerticalSide(sideCode) ? kVertical : kHorizontal), side(sideCode) {}

void GAxe::SetGeometry(const WorldRect& newPlot) {
    plot = newPlot;
    if (IsVertical()) {
        y0 = plot.yMin;
        y1 = plot.yMax;
        // Both ends share one x. With a plot from 0 to 10 in x, the right axis gets x0 = x1 = 10.
        x0 = x1 = side == kSideRight ? plot.xMax : plot.xMin;
        bounds.SetFromCorners(x0, plot.yMin, x0, plot.yMax);
    } else {
        x0 = plot.xMin;
        x1 = plot.xMax;
        y0 = y1 = side == kSideTop ? plot.yMax : plot.yMin;
        bounds.SetFromCorners(plot.xMin, y0, plot.xMax, y0);
    }
}

void GAxe::ClipToSurface(const GCanvas& canvas) {
    WorldRect visibleRect;
    visibleRect.SetFromCorners(x0, y0, x1, y1);
    const WorldCorners surface = canvas.GetSurfaceWorldRect();
    WorldRect surfaceRect;
    surfaceRect.SetFromCorners(surface.x1, surface.y1, surface.x2, surface.y2);
    visibleRect.Intersect(surfaceRect);
    // Only these copies are cut; x0 to y1 keep the whole segment, so a call under a new mapping
    // starts from the full axis again.
    visibleX0 = visibleRect.xMin;
    visibleX1 = visibleRect.xMax;
    visibleY0 = visibleRect.yMin;
    visibleY1 = visibleRect.yMax;
}

// Squaring drops the sign, so an inverted segment still counts as positive: a horizontal axis with
// visible ends 8 and 5 gives 3.
double GAxe::VisibleLength() const {
    const double dx = visibleX1 - visibleX0;
    const double dy = visibleY1 - visibleY0;
    return std::sqrt(dx * dx + dy * dy);
}

int GAxe::PixelLength(const GCanvas& canvas) const {
    // Saturated pixels can lie 2^32 apart: the difference is taken in 64 bits.
    const std::int64_t a = IsVertical() ? canvas.PixelY(visibleY0) : canvas.PixelX(visibleX0);
    const std::int64_t b = IsVertical() ? canvas.PixelY(visibleY1) : canvas.PixelX(visibleX1);
    // An axis that misses the surface has an inverted visible segment, which
    // may span millions of pixels; no more ticks than the surface has pixels
    // can be seen, so the surface bounds the length (and so the tick count).
    const WorldCorners surface = canvas.GetSurfaceWorldRect();
    const std::int64_t c = IsVertical() ? canvas.PixelY(surface.y1) : canvas.PixelX(surface.x1);
    const std::int64_t d = IsVertical() ? canvas.PixelY(surface.y2) : canvas.PixelX(surface.x2);
    // Pixel order may run against world order, so both differences are made positive. Ends at
    // pixels 9000 and 640 on a surface from 0 to 640 give min(8360, 640) = 640.
    return SaturatingInt(std::min(b > a ? b - a : a - b, d > c ? d - c : c - d));
}

std::string GAxe::FormatLabel(double value) const {
    char buffer[kMostLabelChars + 1];
    const int places = std::clamp(decimalPlaces, 0, kMostLabelChars);
    // A number too long for the buffer is cut, not overrun: 1.5 with 255 places needs 257
    // characters and loses its last two digits.
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    return buffer;
}

// The two ends stand for all the numbers, which spares measuring each tick. Width and height are
// maximised separately and may come from different ends.
GAxe::Extent GAxe::EndLabelExtent(GCanvas& canvas) const {
    canvas.SelectFont(&labelFont);
    Extent largest;
    for (double end : {IsVertical() ? visibleY0 : visibleX0, IsVertical() ? visibleY1 : visibleX1}) {
        int w = 0;
        int h = 0;
        canvas.MeasureText(FormatLabel(end).c_str(), w, h);
        largest.width = std::max(largest.width, w);
        largest.height = std::max(largest.height, h);
    }
    canvas.ReleaseFont();
    return largest;
}

int GAxe::LabelAlongSize(GCanvas& canvas) {
    const Extent extent = EndLabelExtent(canvas);
    return IsVertical() ? extent.height : extent.width;
}

int GAxe::MeasureLabelDepth(GCanvas& canvas) {
    const Extent extent = EndLabelExtent(canvas);
    // Kept because drawing places the title beyond the numbers by this depth without measuring
    // them again.
    labelDepth = IsVertical() ? extent.width : extent.height;
    return labelDepth;
}

// The height serves vertical axes too: their title is drawn turned upward, so its height is what
// lies across the axis.
int GAxe::TitleHeight(GCanvas& canvas) {
    if (!title) return 0;
    canvas.SelectFont(&titleFont);
    int w = 0;
    int h = 0;
    canvas.MeasureText(title->c_str(), w, h);
    canvas.ReleaseFont();
    return h;
}

void GAxe::SetTicks(double start, double step, int count) {
    autoTicks = 0;
    tickStart = start;
    tickStep = step;
    tickCount = count;
    // Start 10, step 5 and count 4 end at 30. ExtendBounds uses this end, while tick planning
    // takes only the start and the step.
    tickEnd = start + count * step;
}

// The value is stored as given; FormatLabel brings it into range when it writes a number.
void GAxe::SetDecimalPlaces(int places) {
    autoDecimals = 0;
    decimalPlaces = places;
}

void GAxe::SetTitle(const char* newTitle) {
    if (!newTitle) return;
    if (*newTitle == '\0')
        title.reset();
    else
        title = newTitle;
}

void GAxe::ExtendBounds(double& xMin, double& yMin, double& xMax, double& yMax) const {
    if (autoTicks) return;
    // Only the two edges along the axis can move. Ticks from 0 to 30 turn a range of 2 to 20 into
    // 0 to 30.
    double& low = IsVertical() ? yMin : xMin;
    double& high = IsVertical() ? yMax : xMax;
    if (low > tickStart) low = tickStart;
    if (high < tickEnd) high = tickEnd;
}

TickSettings GAxe::Settings() const {
    TickSettings settings;
    settings.autoTicks = autoTicks != 0;
    settings.tickStart = tickStart;
    settings.tickStep = tickStep;
    settings.autoDecimals = autoDecimals != 0;
    settings.decimalPlaces = decimalPlaces;
    settings.labelGap = labelGap;
    return settings;
}

}  // namespace isolith

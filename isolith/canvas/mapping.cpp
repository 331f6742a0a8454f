/*
 * Keeps the linear map between world coordinates and pixels. SetLimits, AddMargins, SetXYRate and
 * ResetSurface store their input and end in UpdateMapping, which derives the plot rectangle and
 * both scales; SetSize and SetNormalisedLimitsX leave the scales as they are. The conversion
 * functions only read that state. Pixel y grows downward, so world y is measured up from
 * plotBottom.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/pixel_math.h"

namespace isolith {

namespace {

constexpr double kZeroSpan = 1e-30;

// A zero inverse makes the scale zero, so no infinity or NaN reaches the pixel formulas.
double InverseOrZero(double span) {
    return std::fabs(span) < kZeroSpan ? 0.0 : 1.0 / span;
}

}  // namespace

void GCanvas::SetSize(int newWidth, int newHeight) {
    plotLeft = plotTop = plotRight = plotBottom = 0;
    marginLeft = marginTop = marginRight = marginBottom = 0;
    plotWidth = plotHeight = 0;
    width = requestedWidth = newWidth;
    height = requestedHeight = newHeight;
}

void GCanvas::SetLimits(double x1, double y1, double x2, double y2) {
    xMin = x1;
    yMin = y1;
    xMax = x2;
    yMax = y2;
    normalisedLimits.SetFromCorners(x1, y1, x2, y2);

    xSpan = xMax - xMin;
    ySpan = yMax - yMin;
    // A zero span borrows the other axis's span, so limits that are a line or
    // a point still give a scale; a span that stays zero maps to one pixel.
    if (std::fabs(xSpan) < kZeroSpan && std::fabs(ySpan) > kZeroSpan) xSpan = ySpan;
    if (std::fabs(ySpan) < kZeroSpan && std::fabs(xSpan) > kZeroSpan) ySpan = xSpan;
    xSpanInverse = InverseOrZero(xSpan);
    ySpanInverse = InverseOrZero(ySpan);
    UpdateMapping();
}

void GCanvas::AddMargins(int left, int top, int right, int bottom) {
    // Margins accumulate over many calls; saturate rather than overflow.
    marginLeft = SaturatingInt(std::int64_t{marginLeft} + left);
    marginTop = SaturatingInt(std::int64_t{marginTop} + top);
    marginRight = SaturatingInt(std::int64_t{marginRight} + right);
    marginBottom = SaturatingInt(std::int64_t{marginBottom} + bottom);
    UpdateMapping();
}

void GCanvas::SetXYRate(int flag) {
    keepAspect = flag;
    UpdateMapping();
}

// Unlike SetSize this keeps requestedWidth and requestedHeight, from which MemoryDraw sizes its
// bitmap.
void GCanvas::ResetSurface(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    marginLeft = marginTop = marginRight = marginBottom = 0;
    plotLeft = plotTop = plotRight = plotBottom = 0;
    plotWidth = plotHeight = 0;
    UpdateMapping();
}

void GCanvas::UpdateMapping() {
    // Both edges are rebuilt from the size and margins on each call, so the centring shift below
    // never accumulates.
    plotRight = SaturatingInt(std::int64_t{width} - marginRight);
    plotBottom = SaturatingInt(std::int64_t{height} - marginBottom);
    plotWidth = SaturatingInt(std::int64_t{plotRight} - marginLeft);
    plotHeight = SaturatingInt(std::int64_t{plotBottom} - marginTop);

    xScale = xSpanInverse * plotWidth;
    yScale = ySpanInverse * plotHeight;
    // The smaller scale wins so that both axes fit. With limits 0 to 10 on both axes and a 200 by
    // 100 plot, the scales 20 and 10 both become 10; dx is then 50 and dy 0.
    if (keepAspect != 0) {
        if (yScale > xScale)
            yScale = xScale;
        else
            xScale = yScale;
    }

    // With one scale for both axes the spare room is split evenly, which
    // centres the world rectangle; plotRight keeps marking the right margin.
    const double dx = (plotWidth - xSpan * xScale) * 0.5;
    const double dy = (plotHeight - ySpan * yScale) * 0.5;
    plotLeft = SaturatingTrunc(dx + marginLeft);
    plotTop = SaturatingTrunc(marginTop + dy);
    plotBottom = SaturatingTrunc(plotBottom - dy);
}

// Adding 0.5 before truncation rounds pixels at or right of zero to the nearest: 10.4 gives 10 and
// 10.6 gives 11.
int GCanvas::PixelX(double x) const {
    return SaturatingTrunc((x - xMin) * xScale + plotLeft + 0.5);
}

int GCanvas::PixelY(double y) const {
    return SaturatingTrunc(plotBottom - (y - yMin) * yScale + 0.5);
}

double GCanvas::ExactPixelX(double x) const {
    return (x - xMin) * xScale + plotLeft;
}

double GCanvas::ExactPixelY(double y) const {
    return plotBottom - (y - yMin) * yScale;
}

// Inverts ExactPixelX. With a scale of zero every pixel maps to xMin.
double GCanvas::CoordinateX(int px) const {
    const double s = std::fabs(xScale) > kZeroSpan ? 1.0 / xScale : 0.0;
    return (static_cast<double>(px) - plotLeft) * s + xMin;
}

double GCanvas::CoordinateY(int py) const {
    const double s = std::fabs(yScale) > kZeroSpan ? 1.0 / yScale : 0.0;
    return (static_cast<double>(plotBottom) - py) * s + yMin;
}

void GCanvas::SetNormalisedLimitsX(double x1, double x2) {
    normalisedLimits.xMin = x1;
    normalisedLimits.xMax = x2;
}

// yMin usually lies lower on the screen and so has the larger pixel y; the y pair is sorted to put
// the top first, while the x pair keeps the order of the limits.
PixelRect GCanvas::GetLimitsPixelRect() const {
    const int y1 = PixelY(yMin);
    const int y2 = PixelY(yMax);
    return {PixelX(xMin), std::min(y1, y2), PixelX(xMax), std::max(y1, y2)};
}

WorldCorners GCanvas::GetSurfaceWorldRect() const {
    return {CoordinateX(0), CoordinateY(0), CoordinateX(width), CoordinateY(height)};
}

}  // namespace isolith

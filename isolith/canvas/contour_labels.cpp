#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/pixel_math.h"
#include "isolith/canvas/scoped_object.h"

namespace isolith {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kLabelledMinimum = 7;  // shorter lines get no labels
constexpr double kLimitTolerance = 1e-11;
constexpr double kVerticalTolerance = 1e-30;

double WorldDistance(const double* xs, const double* ys, int i, int k) {
    const double dx = xs[k] - xs[i];
    const double dy = ys[k] - ys[i];
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

double PathLength(const double* xs, const double* ys, int i, int k) {
    double length = 0.0;
    for (int j = i; j < k; ++j) length += WorldDistance(xs, ys, j, j + 1);
    return length;
}

std::array<gdi::POINT, 4> RotatedRectangle(int x0, int y0, double angle, int w, int h) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {{{x0, y0},
             {SaturatingTrunc(x0 + w * c), SaturatingTrunc(y0 - w * s)},
             {SaturatingTrunc(x0 + w * c + h * s), SaturatingTrunc(y0 - w * s + h * c)},
             {SaturatingTrunc(x0 + h * s), SaturatingTrunc(y0 + h * c)}}};
}

int RadiansToDegrees(double radians) {
    const float degrees = static_cast<float>(radians * 180.0 / kPi);
    return static_cast<int>(std::round(degrees));
}

void GCanvas::SetLabelDistances(int first, int spacing) {
    labelFirstDistance = first;
    labelSpacing = spacing;
}

void GCanvas::SetLabelSuffix(const char* suffix) {
    if (!suffix) return;
    std::size_t length = 0;
    while (length < sizeof labelSuffix && suffix[length] != '\0') ++length;
    if (length >= sizeof labelSuffix) return;
    std::memcpy(labelSuffix, suffix, length + 1);
    hasLabelSuffix = 1;
}

int GCanvas::SetLabelTransparent(int flag) {
    const int previous = labelTransparent;
    labelTransparent = flag;
    return previous;
}

bool GCanvas::SetLabelDecimals(int decimals) {
    if (decimals < 0 || decimals > kMaxLabelDecimals) return false;
    labelDecimals = decimals;
    return true;
}

bool GCanvas::SetLabelGeneralForm(int flag) {
    if (flag != 0 && flag != 1) return false;
    labelGeneralForm = flag == 1;
    return true;
}

// The format is built at run time from literals alone, with a single
// floating-point conversion, so the non-literal format warning does not apply.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

// The value with the label decimals (two unless a host asked otherwise), then
// the suffix; the text takes the room it needs, however large the number.
std::string GCanvas::FormatLabel() const {
    char format[8];
    std::snprintf(format, sizeof format, labelGeneralForm ? "%s%dlg" : "%s%dlf", "%.", static_cast<int>(labelDecimals));
    const int length = std::snprintf(nullptr, 0, format, labelValue);
    std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, labelValue);
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    if (hasLabelSuffix == 1) text += labelSuffix;
    return text;
}

#pragma GCC diagnostic pop

// Labels run from the chord's left end (a vertical chord's lower end) and
// read left to right.
GCanvas::LabelPlacement GCanvas::LabelAngle(const double* xs, const double* ys, int i, int k, double a) const {
    const double wdx = xs[k] - xs[i];
    if (wdx > -kVerticalTolerance) {
        if (ys[i] > ys[k] && wdx < kVerticalTolerance) return {k, a};
        if (ys[i] > ys[k]) return {i, -a};
        return {i, a};
    }
    return {k, ys[i] > ys[k] ? kPi - a : a - kPi};
}

void GCanvas::AddLabelBox(int x0, int y0, double angle, int boxWidth, int boxHeight, bool draw) {
    const std::array<gdi::POINT, 4> corners = RotatedRectangle(x0, y0, angle, boxWidth, boxHeight);
    CombineClipRegion(gdi::CreatePolygonRgn(corners.data(), 4, gdi::WINDING), gdi::RGN_DIFF);
    if (draw && dc) gdi::Polygon(dc, corners.data(), 4);
}

bool GCanvas::IsInsideLimits(double x, double y) const {
    return xMin - kLimitTolerance <= x && x <= xMax + kLimitTolerance && yMin - kLimitTolerance <= y &&
           y <= yMax + kLimitTolerance;
}

void GCanvas::DrawContour(int n, const double* xs, const double* ys) {
    if (!dc) return;
    if (labelKeepClear) {
        const double value = labelValue;
        DrawClearContours(1, &n, xs, ys, &value);
        return;
    }
    SetClipRegion(LimitsRegion());
    if (n < kLabelledMinimum) {
        DeleteClipRegion();
        DrawPolyline(n, xs, ys);
        return;
    }

    const std::string text = FormatLabel();
    int labelWidth = 0;
    int labelHeight = 0;
    MeasureLabel(text, labelWidth, labelHeight);
    const int oldMode = gdi::SetBkMode(dc, gdi::TRANSPARENT);
    for (const LabelSpot& spot : FindLabelSpots(n, xs, ys, labelWidth, labelHeight))
        PaintLabel(spot, labelWidth, labelHeight, text);

    // The whole line, clipped to the world limits less the label boxes.
    gdi::SelectClipRgn(dc, clipRegion);
    DrawPolyline(n, xs, ys);
    gdi::SelectClipRgn(dc, nullptr);
    DeleteClipRegion();
    SetTextAngle(0);
    gdi::SetBkMode(dc, oldMode);
}

// Walks the line, measuring from the end of the last label's chord (first
// from vertex 0). Once the line has moved farther than the threshold, a label
// is sought on the chord from `start` to the current vertex: straight enough,
// longer than the label, and with both ends inside the world limits.
std::vector<GCanvas::LabelSpot> GCanvas::FindLabelSpots(int n, const double* xs, const double* ys, int labelWidth,
                                                        int labelHeight) const {
    std::vector<LabelSpot> spots;
    if (n < 1) return spots;
    // Pixel distances are squared in double: saturated far vertices can be
    // 2^32 pixels apart, beyond any 32-bit product.
    int fromX = PixelX(xs[0]);
    int fromY = PixelY(ys[0]);
    double threshold = labelFirstDistance;
    bool armed = false;
    int start = 0;
    double arc = 0.0;
    for (int k = 0; k < n; ++k) {
        const int px = PixelX(xs[k]);
        const int py = PixelY(ys[k]);
        const double d2 = k == 0 ? 0.0 : SquaredPixelDistance(fromX, fromY, px, py);
        if (d2 > threshold * threshold) {
            threshold = labelSpacing;
            armed = true;
        } else if (!armed) {
            start = k;
            continue;
        }

        const int i = start;
        const double straight = WorldDistance(xs, ys, i, k);
        arc = i < k ? arc + PathLength(xs, ys, k - 1, k) : 0.0;
        if (0.8 * arc > straight) {  // the line bends too much between i and k
            start = k;
            arc = 0.0;
            continue;
        }
        const double chordPixels =
            std::sqrt(SquaredPixelDistance(PixelX(xs[i]), PixelY(ys[i]), PixelX(xs[k]), PixelY(ys[k])));
        if (chordPixels < 1e-8 || chordPixels <= labelWidth) continue;
        if (!IsInsideLimits(xs[i], ys[i]) || !IsInsideLimits(xs[k], ys[k])) {
            start = k;
            arc = 0.0;
            continue;
        }
        spots.push_back(PlaceOnChord(xs, ys, i, k, chordPixels, labelWidth, labelHeight));
        arc = 0.0;
        armed = false;
        start = k;
        fromX = px;
        fromY = py;
    }
    return spots;
}

// The label is centred on the chord i..k both along and across it.
GCanvas::LabelSpot GCanvas::PlaceOnChord(const double* xs, const double* ys, int i, int k, double chordPixels,
                                         int labelWidth, int labelHeight) const {
    const double cosine = static_cast<double>(std::int64_t{PixelX(xs[k])} - PixelX(xs[i])) / chordPixels;
    const double a = std::acos(std::clamp(cosine, -1.0, 1.0));
    const LabelPlacement placement = LabelAngle(xs, ys, i, k, a);

    const double half = (chordPixels - labelWidth) * 0.5;  // room on each side along the chord
    const double c = std::cos(placement.angle);
    const double s = std::sin(placement.angle);
    const double hh = labelHeight * 0.5;
    const int ax = PixelX(xs[placement.anchor]);
    const int ay = PixelY(ys[placement.anchor]);
    return {i,
            k,
            SaturatingTrunc(ax + (c * half - hh * s)),
            SaturatingTrunc(ay + (-(s * half) - hh * c)),
            placement.angle,
            RadiansToDegrees(placement.angle)};
}

// Cuts the label's box out of the clip region (painting it white unless
// labels are transparent) and writes the turned text with its halo.
void GCanvas::PaintLabel(const LabelSpot& spot, int labelWidth, int labelHeight, const std::string& text) {
    {
        ScopedObject pen(dc, gdi::CreatePen(gdi::PS_SOLID, 1, labelBoxColor));
        ScopedObject brush(dc, gdi::CreateSolidBrush(labelBoxColor));
        AddLabelBox(spot.x0, spot.y0, spot.angle, labelWidth, labelHeight - 1, labelTransparent == 0);
    }
    DrawLabelText(spot, text);
}

}  // namespace isolith

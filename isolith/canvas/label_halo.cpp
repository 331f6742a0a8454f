#include <cmath>
#include <cstdint>
#include <string>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/pixel_math.h"

namespace isolith {

bool GCanvas::SetLabelHalo(int haloWidth, gdi::COLORREF haloColor) {
    if (haloWidth < 0 || haloWidth > kMaxLabelHaloWidth || haloColor > 0xFFFFFF) return false;
    labelHaloWidth = haloWidth;
    labelHaloColor = haloColor;
    return true;
}

// A label on its own white box reads without a halo, and a halo would only
// widen the box.
int GCanvas::ActiveHaloWidth() const {
    return labelTransparent != 0 ? labelHaloWidth : 0;
}

void GCanvas::MeasureLabel(const std::string& text, int& labelWidth, int& labelHeight) {
    if (MeasureTextWithFont(text.c_str(), labelWidth, labelHeight) < 0) return;
    const std::int64_t grow = std::int64_t{2} * ActiveHaloWidth();
    labelWidth = SaturatingInt(labelWidth + grow);
    labelHeight = SaturatingInt(labelHeight + grow);
}

// The halo is the text itself in the halo colour, shifted to every point of
// a disc round its place; the graphics layer blends each copy's edges, so
// the halo ends softly. The disc holds the offsets within width² + width of
// the centre: the whole square at width 1, the square less its corners at 2.
void GCanvas::DrawLabelText(const LabelSpot& spot, const std::string& text) {
    SetTextAngle(spot.degrees * 10.0);
    const int halo = ActiveHaloWidth();
    // The text's top-left corner lies the halo width inside the box's, along
    // and across the turned baseline.
    const double c = std::cos(spot.angle);
    const double s = std::sin(spot.angle);
    const int x = SaturatingTrunc(std::round(spot.x0 + halo * (c + s)));
    const int y = SaturatingTrunc(std::round(spot.y0 + halo * (c - s)));
    SelectCanvasFont();
    if (halo > 0 && dc) {
        const gdi::COLORREF textColorOfDC = gdi::SetTextColor(dc, labelHaloColor);
        const int reach = halo * halo + halo;
        for (int dy = -halo; dy <= halo; ++dy)
            for (int dx = -halo; dx <= halo; ++dx)
                if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= reach)
                    DrawText(SaturatingInt(std::int64_t{x} + dx), SaturatingInt(std::int64_t{y} + dy), text.c_str());
        gdi::SetTextColor(dc, textColorOfDC);
    }
    DrawText(x, y, text.c_str());
    ReleaseFont();
}

}  // namespace isolith

/*
 * Finds the corner of a text from its anchor pixel and measured size, then draws it there in the
 * selected font. GText::Draw measures before it places, and undoes its colour and rotation because
 * the caller goes on using the same canvas.
 */
#include "isolith/axes/text_item.h"

#include <cstdint>

#include "isolith/axes/pixel_offset.h"
#include "isolith/canvas/canvas.h"

namespace isolith {

namespace {

// A quarter turn in tenths of a degree.
constexpr double kUpward = 900.0;

bool IsUpward(TextPlacement placement) {
    return placement == TextPlacement::kUpwardLeftOf || placement == TextPlacement::kUpwardRightOf;
}

// Half of a size taken off (or added to) an anchor, rounded as the pixel rule
// does: in double from the integers, truncated once.
int Centred(int anchor, int size) {
    // Anchor 100 with size 25 gives 88; with size 20 it gives 90.5, truncated to 90.
    return SaturatingTrunc(anchor - size * 0.5 + 0.5);
}

}  // namespace

PixelPoint PlaceText(TextPlacement placement, int x, int y, int w, int h) {
    switch (placement) {
        case TextPlacement::kCenteredBelow:
            return {Centred(x, w), y};
        case TextPlacement::kCenteredAbove:
            return {Centred(x, w), PixelOffset(y, -std::int64_t{h})};
        case TextPlacement::kRightOf:
            return {x, Centred(y, h)};
        case TextPlacement::kLeftOf:
            return {PixelOffset(x, -std::int64_t{w}), Centred(y, h)};
        case TextPlacement::kUpwardLeftOf:
            // Upward text starts below its anchor and climbs: x 100, y 200, w 60 and h 12 give
            // (88, 230).
            return {SaturatingTrunc(x - static_cast<double>(h) + 0.5), SaturatingTrunc(y + w * 0.5)};
        case TextPlacement::kUpwardRightOf:
            return {x, SaturatingTrunc(y + w * 0.5)};
    }
    return {x, y};
}

// Null removes the text, so Draw does nothing; an empty string still counts as a text.
void GText::SetText(const char* newText) {
    if (newText)
        text = newText;
    else
        text.reset();
}

void GText::Draw(GCanvas& canvas, TextPlacement placement, int x, int y) const {
    if (!text) return;
    const bool upward = IsUpward(placement);
    if (upward) canvas.RotateFont(kUpward);
    int w = 0;
    int h = 0;
    canvas.MeasureText(text->c_str(), w, h);
    const PixelPoint corner = PlaceText(placement, x, y, w, h);
    canvas.SetTextColor(color);
    canvas.DrawText(corner.x, corner.y, text->c_str());
    canvas.RestoreTextColor();
    if (upward) canvas.RotateFont(0.0);
}

}  // namespace isolith

#pragma once

#include <optional>
#include <string>

#include "isolith/axes/drawable.h"
#include "platform/gdi.h"

namespace isolith {

class GCanvas;

// Where a text stands relative to its anchor pixel.
enum class TextPlacement {
    kCenteredBelow,  // centred on x, top edge at y
    kCenteredAbove,  // centred on x, bottom edge at y
    kRightOf,        // starts at x, centred on y
    kLeftOf,         // ends at x, centred on y
    kUpwardLeftOf,   // reading upward in the h pixels left of x, centred on y
    kUpwardRightOf,  // reading upward in the h pixels right of x, centred on y
};

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// The top-left corner (for upward text: the start of its baseline side) of a
// text measuring w by h placed at (x, y).
PixelPoint PlaceText(TextPlacement placement, int x, int y, int w, int h);

// A text with its own colour that places itself at an anchor pixel and draws
// itself in the font the canvas has selected; one lives for one axis pass.
class GText : public G2D {
public:
    void SetText(const char* newText);
    void SetColor(gdi::COLORREF newColor) { color = newColor; }
    int Length() const { return text ? static_cast<int>(text->size()) : 0; }

    // Nothing without text. Upward placements turn the canvas font by 90
    // degrees around the measurement and the drawing (unturned when the
    // canvas has no font of its own to turn).
    void Draw(GCanvas& canvas, TextPlacement placement, int x, int y) const;

    std::optional<std::string> text;
    gdi::COLORREF color = 0;
};

}  // namespace isolith

#include "isolith/canvas/canvas.h"

#include "isolith/canvas/font_description.h"

namespace isolith {

GCanvas::GCanvas() {
    // Until a context is attached the font description is what attaching a
    // fresh screen-compatible context would give.
    gdi::HDC screen = gdi::CreateCompatibleDC(nullptr);
    if (screen) {
        TakeFontDescription(screen);
        gdi::DeleteDC(screen);
    }
}

GCanvas::~GCanvas() {
    // The font first, while the context it sits in still exists (a layer's
    // context dies with the layer, the off-screen one with the surface).
    if (dc)
        ReleaseFont();
    else if (font)
        gdi::DeleteObject(font);
    layer.reset();
    layerSurface.reset();
    ReleaseMemorySurface();
    DeleteClipRegion();
}

gdi::HDC GCanvas::SetHDC(gdi::HDC newDC) {
    gdi::HDC before = dc;
    dc = newDC;
    if (dc) TakeFontDescription(dc);
    return before;
}

// The context's own font is the object that selecting the stock GUI font
// displaces; its description, widthless and in Arial, becomes the canvas font.
void GCanvas::TakeFontDescription(gdi::HDC from) {
    gdi::HGDIOBJ displaced = gdi::SelectObject(from, gdi::GetStockObject(gdi::DEFAULT_GUI_FONT));
    if (!displaced) return;
    gdi::LOGFONTA description{};
    if (gdi::GetObjectA(displaced, sizeof description, &description) != 0) {
        description.lfWidth = 0;
        SetFaceName(description, "Arial");
        fontDescription = description;
    }
    gdi::SelectObject(from, displaced);
}

}  // namespace isolith

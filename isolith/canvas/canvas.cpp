#include "isolith/canvas/canvas.h"

namespace isolith {

// The font description stays empty until the graphics layer can describe
// a context's font.
GCanvas::GCanvas() = default;

GCanvas::~GCanvas() {
    if (font) {
        if (dc && previousFont) gdi::SelectObject(dc, previousFont);
        gdi::DeleteObject(font);
    }
    layer.reset();
    layerSurface.reset();
    if (memoryDC) {
        if (previousBitmap) gdi::SelectObject(memoryDC, previousBitmap);
        gdi::DeleteDC(memoryDC);
    }
    if (memoryBitmap) gdi::DeleteObject(memoryBitmap);
    if (memoryClipRegion) gdi::DeleteObject(memoryClipRegion);
    if (clipRegion) gdi::DeleteObject(clipRegion);
}

}  // namespace isolith

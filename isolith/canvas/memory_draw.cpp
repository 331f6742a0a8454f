#include "isolith/canvas/canvas.h"
#include "isolith/canvas/scoped_object.h"

namespace isolith {

void GCanvas::MemoryDraw() {
    // A second start would take the first off-screen context for the host's
    // and lose the host's; end the first one instead.
    if (memoryDC || memoryBitmap) EndMemoryDraw();

    // Without a host context the bitmap is made compatible with the screen,
    // so the picture has the screen's colour depth rather than one bit.
    gdi::HDC reference = dc ? dc : gdi::GetDC(nullptr);
    memoryDC = gdi::CreateCompatibleDC(dc);
    hostDC = dc;
    memoryBitmap = reference ? gdi::CreateCompatibleBitmap(reference, requestedWidth, requestedHeight) : nullptr;
    if (!dc && reference) gdi::ReleaseDC(nullptr, reference);

    if (memoryDC && memoryBitmap) {
        previousBitmap = gdi::SelectObject(memoryDC, memoryBitmap);
        {
            ScopedObject brush(memoryDC, gdi::CreateSolidBrush(backgroundColor));
            gdi::PatBlt(memoryDC, 0, 0, requestedWidth, requestedHeight, gdi::PATCOPY);
        }
        memoryClipRegion = gdi::CreateRectRgn(0, 0, requestedWidth, requestedHeight);
        gdi::SelectClipRgn(memoryDC, memoryClipRegion);
        gdi::SetBkMode(memoryDC, gdi::TRANSPARENT);
    }
    dc = memoryDC;
    savedWidth = width;
    savedHeight = height;
    // Margins are cleared: a picture's margins are added after this call.
    ResetSurface(requestedWidth, requestedHeight);
}

void GCanvas::EndMemoryDraw() {
    // A layer over the off-screen picture cannot outlive it: its return
    // context is about to be deleted.
    LeaveLayer();
    layer.reset();
    dc = hostDC;
    ReleaseMemorySurface();
    // hostDC and the saved size stay: a stray second end returns to them.
    ResetSurface(savedWidth, savedHeight);
}

void GCanvas::ReleaseMemorySurface() {
    if (memoryDC) {
        if (previousBitmap) gdi::SelectObject(memoryDC, previousBitmap);
        gdi::DeleteDC(memoryDC);
        memoryDC = nullptr;
        previousBitmap = nullptr;
    }
    if (memoryBitmap) {
        gdi::DeleteObject(memoryBitmap);
        memoryBitmap = nullptr;
    }
    if (memoryClipRegion) {
        gdi::DeleteObject(memoryClipRegion);
        memoryClipRegion = nullptr;
    }
}

}  // namespace isolith

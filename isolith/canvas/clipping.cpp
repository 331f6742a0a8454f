/*
 * Holds the one region the canvas owns, from which label boxes are cut, and separately sets or
 * lifts the context's own clipping.
 */
#include <cstdint>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/pixel_math.h"

namespace isolith {

void GCanvas::SetClipRegion(gdi::HRGN region) {
    DeleteClipRegion();
    clipRegion = region;
}

// Takes ownership of the region; with none held it is adopted whatever the mode, so a difference
// needs SetClipRegion first.
void GCanvas::CombineClipRegion(gdi::HRGN region, int mode) {
    if (!clipRegion) {
        clipRegion = region;
        return;
    }
    gdi::CombineRgn(clipRegion, clipRegion, region, mode);
    gdi::DeleteObject(region);
}

void GCanvas::DeleteClipRegion() {
    if (!clipRegion) return;
    gdi::DeleteObject(clipRegion);
    clipRegion = nullptr;
}

gdi::HRGN GCanvas::LimitsRegion() const {
    const PixelRect r = GetLimitsPixelRect();
    // The right and bottom edges are exclusive: limits 10 to 20 need 21.
    return gdi::CreateRectRgn(r.left, r.top, SaturatingInt(std::int64_t{r.right} + 1),
                              SaturatingInt(std::int64_t{r.bottom} + 1));
}

void GCanvas::ClipToLimits() const {
    if (!dc) return;
    gdi::HRGN region = LimitsRegion();
    // Selecting null would lift the clip instead.
    if (!region) return;
    // The context keeps its own copy of the region.
    gdi::SelectClipRgn(dc, region);
    gdi::DeleteObject(region);
}

void GCanvas::ClearClip() const {
    if (dc) gdi::SelectClipRgn(dc, nullptr);
}

}  // namespace isolith

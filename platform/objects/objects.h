// The graphics objects behind the handles, and the device context with the
// state that drawing reads.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi.h"
#include "platform/objects/object_table.h"
#include "platform/geometry/region.h"
#include "platform/pixels/surface.h"

namespace gdi {
namespace detail {

class FontInstance;

struct PenObject : GdiObject {
    static constexpr Kind kKind = Kind::Pen;
    PenObject() : GdiObject(kKind) {}
    int style = PS_SOLID;
    int width = 0;  // 0 and 1: cosmetic, one pixel
    COLORREF color = 0;
};

struct BrushObject : GdiObject {
    static constexpr Kind kKind = Kind::Brush;
    BrushObject() : GdiObject(kKind) {}
    UINT style = BS_SOLID;
    COLORREF color = 0;
};

struct FontObject : GdiObject {
    static constexpr Kind kKind = Kind::Font;
    FontObject() : GdiObject(kKind) {}
    LOGFONTA description{};
    std::shared_ptr<FontInstance> instance;  // realised on first use
};

struct BitmapObject : GdiObject {
    static constexpr Kind kKind = Kind::Bitmap;
    BitmapObject() : GdiObject(kKind) {}
    std::unique_ptr<Surface> surface;
    bool dibSection = false;
};

struct RegionObject : GdiObject {
    static constexpr Kind kKind = Kind::Region;
    RegionObject() : GdiObject(kKind) {}
    Region region;
};

struct PaletteObject : GdiObject {
    static constexpr Kind kKind = Kind::Palette;
    PaletteObject() : GdiObject(kKind) {}
    std::vector<PALETTEENTRY> entries;
};

struct DCObject : GdiObject {
    static constexpr Kind kKind = Kind::DC;
    DCObject() : GdiObject(kKind) {}
    bool memory = false;  // memory context (false: the screen)
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;  // memory contexts only
    HPALETTE palette = nullptr;
    std::optional<Region> clip;  // the context's own copy
    Region visible;              // clip within the bitmap: what drawing may touch
    COLORREF textColor = 0;
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int fillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    POINT position{0, 0};
};

// Typed lookups; null for a null, stale or wrong-kind handle.
template <class T>
T* lookup(const void* handle) {
    return objects().find<T>(handle);
}

// The surface drawn into by a context, or null (the screen, or a failed
// bitmap).
Surface* surfaceOf(const DCObject& dc);
// Recomputes dc.visible after the bitmap or the clip region changed.
void updateVisible(DCObject& dc);
// A colour reference as red, green and blue; palette-index references are
// looked up in the context's palette.
COLORREF resolveColor(const DCObject& dc, COLORREF color);
// The palette selected into the context (the default palette otherwise).
const PaletteObject* paletteOf(const DCObject& dc);
// Selection bookkeeping: a context holds one selection of each object it
// has selected.
void swapSelection(HGDIOBJ previous, HGDIOBJ next);
void releaseSelections(DCObject& dc);
// Lets go of everything the context has selected and removes it.
void deleteContext(HGDIOBJ dc);
// Makes a copy of region (null: none) the clip region; returns the
// complexity of what drawing may now touch.
int selectClip(DCObject& dc, const Region* region);
// The header describing a bitmap's own format (no colour table).
BITMAPINFOHEADER headerOf(const Surface& surface);

}  // namespace detail
}  // namespace gdi

// Object life: stock objects, selection into contexts, deletion, and the
// descriptions GetObject hands out; pens and brushes.
#include <algorithm>
#include <cstring>

#include "platform/gdi.h"
#include "platform/objects/objects.h"
#include "platform/objects/stock_objects.h"

namespace gdi {
namespace detail {

// Manages what happens to GDI objects between creation and removal, and describes them to callers.
// Pens and brushes are validated and added to the shared object table; SelectObject then finds a
// handle there and dispatches on its kind to the matching context slot. Selection counts tie this
// together: replace moves a count from the old object to the new one, and DeleteObject only marks
// an object that is still counted, leaving the removal to the release of its last selection.
// Public calls hold the GDI lock around this work, since the helpers do not take it.
BITMAPINFOHEADER headerOf(const Surface& surface) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = surface.width();
    h.biHeight = surface.bottomUp() ? surface.height() : -surface.height();
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(surface.bpp());
    h.biCompression = surface.hasMasks() ? BI_BITFIELDS : BI_RGB;
    h.biSizeImage = static_cast<DWORD>(surface.byteSize());
    h.biClrUsed = static_cast<DWORD>(surface.table().size());
    return h;
}

namespace {

// Follows the GetObject convention: a null buffer asks for the size needed, and a short buffer
// gets a truncated copy. With a size of 4, only the first 4 bytes of the structure are written and
// 4 is returned. A size of zero or less writes nothing.
template <class T>
int copyOut(const T& value, int size, LPVOID buffer) {
    if (buffer == nullptr) return static_cast<int>(sizeof(T));
    if (size <= 0) return 0;
    const std::size_t n = std::min(static_cast<std::size_t>(size), sizeof(T));
    std::memcpy(buffer, &value, n);
    return static_cast<int>(n);
}

// Fills a BITMAP for any bitmap and extends it to a DIBSECTION when the bitmap is a DIB section
// and the buffer has room. A bitmap without a surface yields 0.
int describeBitmap(const BitmapObject& bitmap, int size, LPVOID buffer) {
    BITMAP bm{};
    const Surface* surface = bitmap.surface.get();
    if (surface == nullptr) return 0;
    bm.bmWidth = surface->width();
    bm.bmHeight = surface->height();
    bm.bmPlanes = 1;
    bm.bmBitsPixel = static_cast<WORD>(surface->bpp());
    // For 3 pixels at 24 bits, a row has 72 bits: (72 + 15) / 16 is 5 words, so 10 bytes are
    // reported. The width is widened to 64 bits first so that the multiplication cannot overflow
    // an int. bmBits stays null on this path, so the pixels are not exposed.
    if (!bitmap.dibSection) {
        // Device bitmaps report rows rounded to an even number of bytes.
        bm.bmWidthBytes = static_cast<LONG>(((std::int64_t{surface->width()} * surface->bpp() + 15) / 16) * 2);
        return copyOut(bm, size, buffer);
    }
    bm.bmWidthBytes = static_cast<LONG>(surface->stride());
    bm.bmBits = const_cast<Surface*>(surface)->bits();
    // A null buffer therefore reports the size of BITMAP even for a DIB section. The caller has to
    // offer at least sizeof(DIBSECTION) to get the longer form.
    if (buffer == nullptr || size < static_cast<int>(sizeof(DIBSECTION))) return copyOut(bm, size, buffer);
    DIBSECTION ds{};
    ds.dsBm = bm;
    ds.dsBmih = headerOf(*surface);
    // Explicit masks win. Otherwise the fields show the default BI_RGB layouts, 5-5-5 for 16 bits
    // and 8-8-8 for 32 bits, and at other depths they stay zero.
    if (surface->hasMasks()) {
        std::copy(surface->masks(), surface->masks() + 3, ds.dsBitfields);
    } else if (surface->bpp() == 16) {
        ds.dsBitfields[0] = 0x7C00u;
        ds.dsBitfields[1] = 0x03E0u;
        ds.dsBitfields[2] = 0x001Fu;
    } else if (surface->bpp() == 32) {
        ds.dsBitfields[0] = 0xFF0000u;
        ds.dsBitfields[1] = 0x00FF00u;
        ds.dsBitfields[2] = 0x0000FFu;
    }
    return copyOut(ds, size, buffer);
}

// Accepts the consecutive styles from PS_SOLID to PS_INSIDEFRAME and returns null for others. A
// negative width is stored as 0, so -5 and 0 make the same pen.
HPEN addPen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
    auto pen = std::make_unique<PenObject>();
    pen->style = style;
    pen->width = std::max(0, width);
    pen->color = color;
    return static_cast<HPEN>(objects().add(std::move(pen)));
}

HBRUSH addBrush(UINT style, COLORREF color) {
    // Hatched and pattern brushes are refused here, so BrushObject needs no more than a style and
    // a colour.
    if (style != BS_SOLID && style != BS_NULL) return nullptr;
    auto brush = std::make_unique<BrushObject>();
    brush->style = style;
    brush->color = color;
    return static_cast<HBRUSH>(objects().add(std::move(brush)));
}

// Swaps the handle held in a context slot, keeping the selection counts.
template <class H>
HGDIOBJ replace(H& slot, HGDIOBJ next) {
    HGDIOBJ previous = slot;
    swapSelection(previous, next);
    slot = static_cast<H>(next);
    return previous;
}

}  // namespace
}  // namespace detail

using namespace detail;

HGDIOBJ GetStockObject(int which) {
    Guard guard(gdiLock());
    return stockObject(which);
}

// Returns the handle that was selected before, so the caller can put it back later, or null on
// failure. Regions are the exception and return a complexity code instead.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    GdiObject* target = objects().find(object);
    if (context == nullptr || target == nullptr) return nullptr;
    switch (target->kind()) {
        case Kind::Pen:
            return replace(context->pen, object);
        case Kind::Brush:
            return replace(context->brush, object);
        case Kind::Font:
            return replace(context->font, object);
        case Kind::Bitmap: {
            // A bitmap lives in one memory context at a time (the stock bitmap in
            // any number).
            if (!context->memory) return nullptr;
            // This must come before the next test: a bitmap already in this context has a
            // selection count above zero and would otherwise be refused as being in use.
            if (object == context->bitmap) return object;
            if (target->selections > 0 && !target->stock) return nullptr;
            HGDIOBJ previous = replace(context->bitmap, object);
            // The new bitmap may differ in size, so the visible region has to be cut again to its
            // bounds.
            updateVisible(*context);
            return previous;
        }
        case Kind::Region: {
            // The clip is a copy of the region, so no selection is counted and the caller may
            // change or delete the region straight afterwards.
            const int result = selectClip(*context, &static_cast<RegionObject*>(target)->region);
            // The result is a small integer in the form of a handle. It names no object and must
            // not be selected back.
            return reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(result));
        }
        default:
            return nullptr;  // palettes go through SelectPalette
    }
}

BOOL DeleteObject(HGDIOBJ object) {
    Guard guard(gdiLock());
    GdiObject* target = objects().find(object);
    if (target == nullptr) return FALSE;
    // Stock objects are shared by contexts, so deleting one reports success and leaves it in
    // place.
    if (target->stock) return TRUE;
    if (target->kind() == Kind::DC) {
        // A context holds selections of its own, so it needs deleteContext; plain removal would
        // leave its objects counted forever.
        deleteContext(object);
    } else if (target->selections > 0) {
        // Contexts still hold this handle, so the object stays usable until release drops the last
        // selection and removes it.
        target->deletePending = true;
    } else {
        objects().remove(object);
    }
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ object) {
    Guard guard(gdiLock());
    GdiObject* target = objects().find(object);
    if (target == nullptr) return 0;
    switch (target->kind()) {
        case Kind::Pen:
            return OBJ_PEN;
        case Kind::Brush:
            return OBJ_BRUSH;
        case Kind::Font:
            return OBJ_FONT;
        case Kind::Bitmap:
            return OBJ_BITMAP;
        case Kind::Region:
            return OBJ_REGION;
        case Kind::Palette:
            return OBJ_PAL;
        case Kind::DC:
            // The object table has one kind for both sorts of context, and the memory flag tells
            // them apart.
            return static_cast<DCObject*>(target)->memory ? OBJ_MEMDC : OBJ_DC;
    }
    return 0;
}

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
    Guard guard(gdiLock());
    GdiObject* target = objects().find(object);
    if (target == nullptr) return 0;
    switch (target->kind()) {
        case Kind::Font:
            return copyOut(static_cast<FontObject*>(target)->description, size, buffer);
        case Kind::Bitmap:
            return describeBitmap(*static_cast<BitmapObject*>(target), size, buffer);
        case Kind::Pen: {
            const auto* pen = static_cast<PenObject*>(target);
            // A LOGPEN keeps the width in the x member of a POINT; y is unused and set to 0.
            return copyOut(LOGPEN{static_cast<UINT>(pen->style), POINT{pen->width, 0}, pen->color}, size, buffer);
        }
        case Kind::Brush: {
            const auto* brush = static_cast<BrushObject*>(target);
            return copyOut(LOGBRUSH{brush->style, brush->color, 0}, size, buffer);
        }
        case Kind::Palette:
            // For a palette, GetObject gives just the number of entries as a WORD. The colours
            // come from GetPaletteEntries.
            return copyOut(static_cast<WORD>(static_cast<PaletteObject*>(target)->entries.size()), size, buffer);
        default:
            return 0;
    }
}

HPEN CreatePen(int style, int width, COLORREF color) {
    Guard guard(gdiLock());
    return addPen(style, width, color);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    if (pen == nullptr) return nullptr;
    Guard guard(gdiLock());
    return addPen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    Guard guard(gdiLock());
    return addBrush(BS_SOLID, color);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (brush == nullptr) return nullptr;
    Guard guard(gdiLock());
    return addBrush(brush->lbStyle, brush->lbColor);
}

}  // namespace gdi

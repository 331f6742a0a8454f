// Logical palettes and their selection into contexts. Surfaces here are
// true-colour or carry their own colour tables, so realising a palette maps
// nothing; a selected palette is what palette-index colours and
// DIB_PAL_COLORS tables refer to.
#include <algorithm>

#include "platform/gdi.h"
#include "platform/objects/objects.h"
#include "platform/objects/stock_objects.h"

namespace gdi {

using namespace detail;

// Creates logical palettes, selects them into contexts and answers questions about their entries.
// A palette is copied from the caller's LOGPALETTE into an object of its own, and SelectPalette
// then moves the selection counts and stores the handle in the context. RealizePalette changes
// nothing and only reports how many entries the context's palette has.
HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (palette == nullptr || palette->palVersion != 0x300 || palette->palNumEntries == 0) return nullptr;
    auto object = std::make_unique<PaletteObject>();
    object->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    Guard guard(gdiLock());
    return static_cast<HPALETTE>(objects().add(std::move(object)));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    // Checking the kind here keeps the slot from ever receiving a pen or some other object, and a
    // failed call leaves the selection unchanged.
    if (context == nullptr || lookup<PaletteObject>(palette) == nullptr) return nullptr;
    HPALETTE previous = context->palette;
    swapSelection(previous, palette);
    context->palette = palette;
    return previous;
}

UINT RealizePalette(HDC dc) {
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr) return GDI_ERROR;
    const PaletteObject* palette = paletteOf(*context);
    return palette != nullptr ? static_cast<UINT>(palette->entries.size()) : 0;
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries) {
    Guard guard(gdiLock());
    const PaletteObject* object = lookup<PaletteObject>(palette);
    if (object == nullptr) return 0;
    const auto size = static_cast<UINT>(object->entries.size());
    if (entries == nullptr) return size;
    if (start >= size) return 0;
    // Subtracting from size cannot wrap, because start is known to be below it. With 16 entries,
    // start 10 and count 20, 6 are copied.
    const UINT n = std::min(count, size - start);
    std::copy_n(object->entries.begin() + start, n, entries);
    return n;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
    Guard guard(gdiLock());
    const PaletteObject* object = lookup<PaletteObject>(palette);
    if (object == nullptr) return CLR_INVALID;
    UINT best = 0;
    // A negative value means nothing has been compared yet, so the first entry is always taken.
    long bestDistance = -1;
    for (std::size_t i = 0; i < object->entries.size(); ++i) {
        const PALETTEENTRY& e = object->entries[i];
        const long dr = long{e.peRed} - GetRValue(color), dg = long{e.peGreen} - GetGValue(color),
                   db = long{e.peBlue} - GetBValue(color);
        const long distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index on a tie. For RGB(10,0,0), entries (8,0,0)
        // and (12,0,0) both score 4, and the earlier one wins.
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<UINT>(i);
        }
    }
    return best;
}

}  // namespace gdi

// Device contexts: creation, attributes and the state that drawing reads.
#include <algorithm>

#include "platform/gdi.h"
#include "platform/objects/objects.h"
#include "platform/objects/stock_objects.h"

namespace gdi {
namespace detail {

// Creates, configures and destroys device contexts, and works out which surface, pixels and
// colours drawing through one refers to. Public calls that touch a context take the GDI lock and
// look the handle up; the detail helpers take no lock themselves and rely on the caller's. Each
// object a context holds counts as one selection: makeContext adds those counts, swapSelection
// moves them, and releaseSelections gives them back before the context is removed. The visible
// region is derived from the bitmap's surface and the clip, so updateVisible has to run after
// either one changes.
Surface* surfaceOf(const DCObject& dc) {
    if (!dc.memory) return nullptr;
    BitmapObject* bitmap = lookup<BitmapObject>(dc.bitmap);
    return bitmap != nullptr ? bitmap->surface.get() : nullptr;
}

// Recomputes the cached visible region from scratch. A context without a surface, such as one from
// GetDC, gets an empty region. With a 100 by 50 surface and a clip of (80,40)-(200,200), the
// result is (80,40)-(100,50). The clip itself is left untrimmed, so it applies in full again when
// a larger bitmap is selected.
void updateVisible(DCObject& dc) {
    Surface* surface = surfaceOf(dc);
    if (surface == nullptr) {
        dc.visible = Region();
        return;
    }
    Region bounds = Region::rect(0, 0, surface->width(), surface->height());
    dc.visible = dc.clip ? Region::combine(bounds, *dc.clip, RGN_AND) : std::move(bounds);
}

// Falls back to the stock palette when the context's handle no longer resolves. The result can
// still be null if that lookup fails too, so callers check it.
const PaletteObject* paletteOf(const DCObject& dc) {
    const PaletteObject* palette = lookup<PaletteObject>(dc.palette);
    return palette != nullptr ? palette : lookup<PaletteObject>(stockObject(DEFAULT_PALETTE));
}

// Turns a COLORREF into plain RGB. A high byte of 1 marks a palette index in the low 16 bits:
// 0x01000003 yields entry 3 of the context's palette. An index past the last entry yields 0, which
// is black. With any other high byte the low 24 bits are used as they are, so 0x02FF8040 becomes
// 0x00FF8040.
COLORREF resolveColor(const DCObject& dc, COLORREF color) {
    if ((color >> 24) == 0x01) {
        const PaletteObject* palette = paletteOf(dc);
        const std::size_t index = color & 0xFFFFu;
        if (palette == nullptr || index >= palette->entries.size()) return 0;
        const PALETTEENTRY& e = palette->entries[index];
        return RGB(e.peRed, e.peGreen, e.peBlue);
    }
    return color & 0x00FFFFFFu;
}

namespace {

void select(HGDIOBJ handle) {
    if (GdiObject* object = objects().find(handle)) ++object->selections;
}

// Gives back one selection and completes a deletion that DeleteObject had to postpone. The object
// goes only when its last selection does: with two contexts holding a pen that is pending
// deletion, the first release leaves it at 1 and the second removes it.
void release(HGDIOBJ handle) {
    GdiObject* object = objects().find(handle);
    if (object == nullptr) return;
    // The floor at zero keeps an unmatched release from driving the count negative, which would
    // stop the test below from ever matching.
    object->selections = std::max(0, object->selections - 1);
    if (object->selections == 0 && object->deletePending) objects().remove(handle);
}

// Only memory contexts start with a bitmap. The others have no surface, so their visible region is
// empty.
HDC makeContext(bool memory) {
    auto dc = std::make_unique<DCObject>();
    dc->memory = memory;
    dc->pen = static_cast<HPEN>(stockObject(BLACK_PEN));
    dc->brush = static_cast<HBRUSH>(stockObject(WHITE_BRUSH));
    dc->font = static_cast<HFONT>(stockObject(SYSTEM_FONT));
    dc->palette = static_cast<HPALETTE>(stockObject(DEFAULT_PALETTE));
    if (memory) dc->bitmap = defaultBitmap();
    // These counts must cover the same five slots that releaseSelections walks, or objects would
    // be freed too early or never. A handle that does not resolve is skipped by select.
    for (HGDIOBJ h : {static_cast<HGDIOBJ>(dc->pen), static_cast<HGDIOBJ>(dc->brush), static_cast<HGDIOBJ>(dc->font),
                      static_cast<HGDIOBJ>(dc->palette), static_cast<HGDIOBJ>(dc->bitmap)})
        select(h);
    DCObject* raw = dc.get();
    updateVisible(*raw);
    return static_cast<HDC>(objects().add(std::move(dc)));
}

}  // namespace

void releaseSelections(DCObject& dc) {
    for (HGDIOBJ h : {static_cast<HGDIOBJ>(dc.pen), static_cast<HGDIOBJ>(dc.brush), static_cast<HGDIOBJ>(dc.font),
                      static_cast<HGDIOBJ>(dc.palette), static_cast<HGDIOBJ>(dc.bitmap)})
        release(h);
}

// Selections are released first because the handles to release are stored in the context, which
// the removal destroys.
void deleteContext(HGDIOBJ dc) {
    if (DCObject* context = lookup<DCObject>(dc)) releaseSelections(*context);
    objects().remove(dc);
}

// The new handle is counted before the old one is released. If both are the same object, with one
// selection and a pending deletion, the count goes 1, 2, 1; the opposite order would reach 0 and
// remove the object that is about to be used.
void swapSelection(HGDIOBJ previous, HGDIOBJ next) {
    select(next);
    release(previous);
}

}  // namespace detail

using namespace detail;

HDC GetDC(HWND window) {
    Guard guard(gdiLock());
    if (window != nullptr) return nullptr;  // there are no windows here
    return makeContext(false);
}

int ReleaseDC(HWND, HDC dc) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    // Contexts from CreateCompatibleDC are refused here and have to go through DeleteDC or
    // DeleteObject.
    if (context == nullptr || context->memory) return 0;
    deleteContext(dc);
    return 1;
}

HDC CreateCompatibleDC(HDC dc) {
    Guard guard(gdiLock());
    // A null handle is accepted, but a non-null one must name a live context. It is only
    // validated: none of its attributes or selections carry over to the new context.
    if (dc != nullptr && lookup<DCObject>(dc) == nullptr) return nullptr;
    return makeContext(true);
}

BOOL DeleteDC(HDC dc) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr) return FALSE;
    deleteContext(dc);
    return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
    Guard guard(gdiLock());
    if (lookup<DCObject>(dc) == nullptr) return 0;
    // Every context, memory ones included, describes the 32-bit screen it is
    // compatible with.
    switch (index) {
        case BITSPIXEL:
            return 32;
        case PLANES:
            return 1;
        case HORZRES:
            return 1920;
        case VERTRES:
            return 1080;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return 96;
        case NUMCOLORS:
            return -1;
        case SIZEPALETTE:
            return 0;
        case RASTERCAPS:
            return RC_BITBLT | RC_DI_BITMAP | RC_STRETCHDIB;
        default:
            return 0;
    }
}

// Returns the handle without adding a selection, so the caller gains no hold on the object.
HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr) return nullptr;
    switch (type) {
        case OBJ_PEN:
            return context->pen;
        case OBJ_BRUSH:
            return context->brush;
        case OBJ_FONT:
            return context->font;
        case OBJ_BITMAP:
            return context->bitmap;
        case OBJ_PAL:
            return context->palette;
        default:
            return nullptr;
    }
}

BOOL GdiFlush() {
    return TRUE;
}

namespace {

// Runs an attribute setter: returns the previous value, or fail for a bad
// context or value.
template <class T, class Member>
T setAttribute(HDC dc, Member member, T value, T fail, bool ok = true) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || !ok) return fail;
    T previous = context->*member;
    context->*member = value;
    return previous;
}

template <class T, class Member>
T getAttribute(HDC dc, Member member, T fail) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    return context == nullptr ? fail : context->*member;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) {
    // The colour is stored unresolved, so a palette-index colour is read back by GetTextColor
    // exactly as it was set.
    return setAttribute(dc, &DCObject::textColor, color, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) {
    return getAttribute(dc, &DCObject::textColor, CLR_INVALID);
}
COLORREF SetBkColor(HDC dc, COLORREF color) {
    return setAttribute(dc, &DCObject::bkColor, color, CLR_INVALID);
}
COLORREF GetBkColor(HDC dc) {
    return getAttribute(dc, &DCObject::bkColor, CLR_INVALID);
}
int SetBkMode(HDC dc, int mode) {
    // Zero can signal failure because neither accepted mode is zero, so a previous mode is not
    // mistaken for an error.
    return setAttribute(dc, &DCObject::bkMode, mode, 0, mode == TRANSPARENT || mode == OPAQUE);
}
int GetBkMode(HDC dc) {
    return getAttribute(dc, &DCObject::bkMode, 0);
}
UINT SetTextAlign(HDC dc, UINT align) {
    return setAttribute(dc, &DCObject::textAlign, align, GDI_ERROR);
}
UINT GetTextAlign(HDC dc) {
    return getAttribute(dc, &DCObject::textAlign, GDI_ERROR);
}
int SetPolyFillMode(HDC dc, int mode) {
    return setAttribute(dc, &DCObject::fillMode, mode, 0, mode == ALTERNATE || mode == WINDING);
}
int GetPolyFillMode(HDC dc) {
    return getAttribute(dc, &DCObject::fillMode, 0);
}
int SetStretchBltMode(HDC dc, int mode) {
    // The accepted modes are consecutive, so a range test covers them, both ends included.
    return setAttribute(dc, &DCObject::stretchMode, mode, 0, mode >= BLACKONWHITE && mode <= HALFTONE);
}
int GetStretchBltMode(HDC dc) {
    return getAttribute(dc, &DCObject::stretchMode, 0);
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr) return FALSE;
    // The old position has to be copied out before the next line overwrites it. A null pointer
    // just means the caller does not want it.
    if (previous != nullptr) *previous = context->position;
    context->position = POINT{x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, LPPOINT position) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || position == nullptr) return FALSE;
    *position = context->position;
    return TRUE;
}

}  // namespace gdi

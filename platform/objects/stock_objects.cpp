/*
 * Builds the shared default objects on demand and remembers their handles. A request goes from
 * stockObject to makeStock, which describes the object, and then through addStock, which marks it
 * and hands it to the object table; later requests return the remembered handle. The default
 * bitmap takes the same last step but keeps its handle apart, as it has no stock index. The
 * remembered handles have no lock of their own, so callers must hold gdiLock().
 */
#include "platform/objects/stock_objects.h"

#include <array>
#include <cstring>

#include "platform/objects/dib_format.h"
#include "platform/objects/objects.h"

namespace gdi {
namespace detail {
namespace {

// A stock index above DEFAULT_GUI_FONT needs this bound raised as well as a case in makeStock.
constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

std::unique_ptr<GdiObject> brush(COLORREF color, UINT style = BS_SOLID) {
    auto b = std::make_unique<BrushObject>();
    b->style = style;
    b->color = color;
    return b;
}

// The width keeps its default of 0, which makes these pens cosmetic, one pixel wide.
std::unique_ptr<GdiObject> pen(COLORREF color, int style = PS_SOLID) {
    auto p = std::make_unique<PenObject>();
    p->style = style;
    p->color = color;
    return p;
}

std::unique_ptr<GdiObject> font(LONG height, LONG width, LONG weight, BYTE charSet, BYTE pitchAndFamily,
                                const char* face) {
    auto f = std::make_unique<FontObject>();
    f->description.lfHeight = height;
    f->description.lfWidth = width;
    f->description.lfWeight = weight;
    f->description.lfCharSet = charSet;
    f->description.lfPitchAndFamily = pitchAndFamily;
    // Copies at most LF_FACESIZE - 1 characters; the description starts zeroed, so the last byte
    // stays a terminator even for a name that is cut.
    std::strncpy(f->description.lfFaceName, face, LF_FACESIZE - 1);
    return f;
}

// The default palette holds the twenty static colours.
std::unique_ptr<GdiObject> defaultPalette() {
    auto p = std::make_unique<PaletteObject>();
    // The order of kStaticColors becomes the palette index order, and each triple is read as red,
    // green, blue.
    for (const auto& c : kStaticColors) p->entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
    return p;
}

std::unique_ptr<GdiObject> makeStock(int which) {
    constexpr BYTE kVariableSwiss = VARIABLE_PITCH | FF_SWISS;  // 34
    constexpr BYTE kFixedModern = FIXED_PITCH | FF_MODERN;
    switch (which) {
        case WHITE_BRUSH:
            return brush(RGB(255, 255, 255));
        case LTGRAY_BRUSH:
            return brush(RGB(192, 192, 192));
        case GRAY_BRUSH:
            return brush(RGB(128, 128, 128));
        case DKGRAY_BRUSH:
            return brush(RGB(64, 64, 64));
        case BLACK_BRUSH:
            return brush(RGB(0, 0, 0));
        case NULL_BRUSH:
            return brush(0, BS_NULL);
        case WHITE_PEN:
            return pen(RGB(255, 255, 255));
        case BLACK_PEN:
            return pen(RGB(0, 0, 0));
        case NULL_PEN:
            return pen(0, PS_NULL);
        case OEM_FIXED_FONT:
            return font(12, 8, FW_NORMAL, OEM_CHARSET, kFixedModern, "Terminal");
        case ANSI_FIXED_FONT:
            return font(12, 9, FW_NORMAL, ANSI_CHARSET, kFixedModern, "Courier");
        case ANSI_VAR_FONT:
            return font(12, 9, FW_NORMAL, ANSI_CHARSET, kVariableSwiss, "MS Sans Serif");
        case SYSTEM_FONT:
        // Both indices get the same description but separate objects, since stockObject remembers
        // a handle per index.
        case DEVICE_DEFAULT_FONT:
            return font(16, 7, FW_BOLD, ANSI_CHARSET, kVariableSwiss, "System");
        case DEFAULT_PALETTE:
            return defaultPalette();
        case SYSTEM_FIXED_FONT:
            return font(15, 8, FW_NORMAL, ANSI_CHARSET, kFixedModern, "Fixedsys");
        case DEFAULT_GUI_FONT:
            // A negative height asks for a character height of 11 rather than a cell height; width
            // 0 leaves the width to the font's own proportions.
            return font(-11, 0, FW_NORMAL, DEFAULT_CHARSET, 0, "MS Shell Dlg");
        default:
            return nullptr;
    }
}

std::array<HGDIOBJ, kStockCount>& stockHandles() {
    static std::array<HGDIOBJ, kStockCount> handles{};
    return handles;
}

HGDIOBJ addStock(std::unique_ptr<GdiObject> object) {
    if (!object) return nullptr;
    // Must be set before the move, which leaves object null.
    object->stock = true;
    return objects().add(std::move(object));
}

}  // namespace

HGDIOBJ stockObject(int which) {
    if (which < 0 || which >= kStockCount) return nullptr;
    HGDIOBJ& handle = stockHandles()[static_cast<std::size_t>(which)];
    // A null result, from an unassigned index or a full table, is not remembered as final: the
    // next call tries again.
    if (handle == nullptr) handle = addStock(makeStock(which));
    return handle;
}

const RGBQUAD* monochromeTable() {
    // RGBQUAD lists blue, green, red and a reserved byte, so index 0 is black and index 1 is
    // white.
    static const RGBQUAD table[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    return table;
}

HBITMAP defaultBitmap() {
    static HGDIOBJ handle = nullptr;
    if (handle == nullptr) {
        auto bitmap = std::make_unique<BitmapObject>();
        bitmap->surface = Surface::create(1, -1, 1, nullptr, {monochromeTable()[0], monochromeTable()[1]});
        handle = addStock(std::move(bitmap));
    }
    return static_cast<HBITMAP>(handle);
}

}  // namespace detail
}  // namespace gdi

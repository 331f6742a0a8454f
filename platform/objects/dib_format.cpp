/*
 * Turns a caller's bitmap header into a checked description, from which a view of the pixels can
 * be made, and supplies default colour tables. Header checks come before the output is touched;
 * then either channel masks or a colour table are read from the memory behind the header. Palette
 * indices are resolved to colours at once, so the result no longer depends on the context.
 */
#include "platform/objects/dib_format.h"

#include <cstring>

#include "platform/pixels/surface.h"

namespace gdi {
namespace detail {

PixelView DibFormat::view(const void* bits) const {
    PixelView v;
    // The pointer stays at the start of the buffer even for bottom-up images; bottomUp carries the
    // row order. Constness is cast away, so read-only bits must only be read through the view.
    v.bits = static_cast<BYTE*>(const_cast<void*>(bits));
    v.width = width;
    v.height = height;
    v.bpp = bpp;
    v.stride = static_cast<std::ptrdiff_t>(stride);
    v.bottomUp = bottomUp;
    std::memcpy(v.masks, masks, sizeof masks);
    // The table is borrowed: the view must not outlive this DibFormat or a change to its table.
    v.table = table.empty() ? nullptr : table.data();
    v.tableSize = static_cast<int>(table.size());
    return v;
}

// Use out only after success: the early checks leave it untouched, but later failures leave it
// partly filled. The memory behind info must hold the masks or table entries that the header calls
// for.
bool parseDib(const BITMAPINFO* info, UINT usage, const DCObject* dc, DibFormat& out) {
    if (info == nullptr || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return false;
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const int bpp = h.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    // INT32_MIN is refused because its row count would not fit an int. A height of -2 means two
    // rows stored top down.
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN) return false;
    const std::int64_t rows = h.biHeight < 0 ? -std::int64_t{h.biHeight} : h.biHeight;
    const std::int64_t stride = dibStride(h.biWidth, bpp);
    if (stride == 0 || stride * rows > kMaxSurfaceBytes) return false;
    out = DibFormat{};
    out.width = h.biWidth;
    out.height = static_cast<int>(rows);
    out.bottomUp = h.biHeight > 0;
    out.bpp = bpp;
    out.stride = stride;
    out.imageBytes = stride * rows;
    // With a header of 40 bytes both pointers agree; with one of 108 the masks are still read at
    // 40 but the table at 108.
    const auto* after = reinterpret_cast<const BYTE*>(info) + sizeof(BITMAPINFOHEADER);
    const auto* tableStart = reinterpret_cast<const BYTE*>(info) + h.biSize;
    if (h.biCompression == BI_BITFIELDS) {
        if (bpp != 16 && bpp != 32) return false;
        // The masks follow the basic header, inside a larger header if any.
        std::memcpy(out.masks, after, sizeof out.masks);
        // A single zero mask is accepted; only three at once are refused.
        if ((out.masks[0] | out.masks[1] | out.masks[2]) == 0) return false;
        return true;
    }
    if (h.biCompression != BI_RGB) return false;
    if (bpp > 8) return true;
    const std::size_t full = std::size_t{1} << bpp;
    // At 4 bits, biClrUsed of 10 gives 10 entries, while 0 or anything from 16 up gives 16.
    const std::size_t used = h.biClrUsed != 0 && h.biClrUsed < full ? h.biClrUsed : full;
    out.table.resize(used);
    if (usage == DIB_RGB_COLORS) {
        std::memcpy(out.table.data(), tableStart, used * sizeof(RGBQUAD));
        return true;
    }
    // Only palette indices at 8 bits or fewer get this far, so other formats succeed without a
    // context.
    if (dc == nullptr) return false;
    const PaletteObject* palette = paletteOf(*dc);
    for (std::size_t i = 0; i < used; ++i) {
        WORD index;
        std::memcpy(&index, tableStart + i * sizeof(WORD), sizeof index);
        PALETTEENTRY e{0, 0, 0, 0};
        // An index past the palette, or a context without one, gives black.
        if (palette != nullptr && index < palette->entries.size()) e = palette->entries[index];
        out.table[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
    }
    return true;
}

// Red comes first here, while RGBQUAD starts with blue, so users must swap the two. The extern
// declaration in the header gives this const array external linkage.
const BYTE kStaticColors[20][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                                   {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
                                   {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
                                   {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};

// Depths other than 1, 4 and 8 get an empty table.
std::vector<RGBQUAD> defaultTable(int bpp) {
    std::vector<RGBQUAD> table;
    if (bpp == 1) {
        table = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    } else if (bpp == 4) {
        // This is not a prefix of kStaticColors: entry 7 is dark grey here and light grey there.
        static const BYTE colors[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                           {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
                                           {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                           {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        for (const auto& c : colors) table.push_back(RGBQUAD{c[2], c[1], c[0], 0});
    } else if (bpp == 8) {
        // Red in eight steps fastest, then green in eight, blue in four; the
        // first and last ten entries are the static colours of the default
        // palette.
        for (int i = 0; i < 256; ++i) {
            // Entry 173 is binary 10 101 101: blue 2 * 64 = 128, green 5 * 32 = 160, red 5 * 32 =
            // 160.
            table.push_back(RGBQUAD{static_cast<BYTE>((i >> 6) * 0x40), static_cast<BYTE>(((i >> 3) & 7) * 0x20),
                                    static_cast<BYTE>((i & 7) * 0x20), 0});
        }
        // This must follow the cube, whose entries it overwrites: colours 0 to 9 keep their index
        // and 10 to 19 go to 246 to 255. The cube stops at 224, 224, 192, so white comes from
        // here.
        for (int i = 0; i < 20; ++i) {
            const auto& c = kStaticColors[i];
            table[static_cast<std::size_t>(i < 10 ? i : 236 + i)] = RGBQUAD{c[2], c[1], c[0], 0};
        }
    }
    return table;
}

}  // namespace detail
}  // namespace gdi

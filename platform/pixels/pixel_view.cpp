/*
 * Converts between colours and stored pixel values and applies fills, blends, inversions and row
 * copies on top of that. Most operations go through four steps: raw reads a stored value, decode
 * makes it a colour, encode turns a colour back into a stored value, and store writes it. Standard
 * 32-bit pixels, and 8-bit fills, take shortcuts that must give the same result as those steps.
 * Nothing here checks coordinates, so a position outside the view reads or writes outside its
 * memory.
 */
#include "platform/pixels/pixel_view.h"

#include <algorithm>
#include <cstring>

namespace gdi {
namespace detail {
namespace {

// Position and largest value of one colour field, for a mask whose set bits are contiguous: 0x03E0
// gives shift 5 and max 31.
struct Channel {
    int shift;
    DWORD max;  // mask >> shift
};

Channel channelOf(DWORD mask) {
    // Without this test the loop below would find no set bit and shift past the width of the mask.
    if (mask == 0) return Channel{0, 0};
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    return Channel{shift, mask >> shift};
}

// A view's red, green and blue masks with the standard layouts filled in.
void masksOf(const PixelView& view, DWORD out[3]) {
    // One nonzero mask is enough to make all three count as given; a channel whose mask is 0 then
    // packs and unpacks as 0.
    if (view.masks[0] != 0 || view.masks[1] != 0 || view.masks[2] != 0) {
        out[0] = view.masks[0];
        out[1] = view.masks[1];
        out[2] = view.masks[2];
    } else if (view.bpp == 16) {
        out[0] = 0x7C00u;
        out[1] = 0x03E0u;
        out[2] = 0x001Fu;
    } else {
        out[0] = 0xFF0000u;
        out[1] = 0x00FF00u;
        out[2] = 0x0000FFu;
    }
}

// Scales 0..255 to 0..max, rounding to nearest: 128 in a 5-bit field is (128 * 31 + 127) / 255 =
// 16.
DWORD packChannel(BYTE value, DWORD mask) {
    const Channel c = channelOf(mask);
    if (c.max == 0) return 0;
    return ((value * c.max + 127u) / 255u) << c.shift;
}

// The reverse scaling, also rounded, so that a full field gives exactly 255: 16 of 31 becomes (16
// * 255 + 15) / 31 = 132.
BYTE unpackChannel(std::uint32_t value, DWORD mask) {
    const Channel c = channelOf(mask);
    if (c.max == 0) return 0;
    const DWORD v = (value >> c.shift) & c.max;
    return static_cast<BYTE>((v * 255u + c.max / 2) / c.max);
}

COLORREF tableColor(const RGBQUAD& q) {
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

// Coverage 0 gives exactly dest and 255 exactly source; source 200 over dest 100 at coverage 128
// gives 150.
int blendChannel(int source, int dest, int coverage) {
    return (source * coverage + dest * (255 - coverage) + 127) / 255;
}

COLORREF blendColor(COLORREF source, COLORREF dest, int coverage) {
    return RGB(static_cast<BYTE>(blendChannel(GetRValue(source), GetRValue(dest), coverage)),
               static_cast<BYTE>(blendChannel(GetGValue(source), GetGValue(dest), coverage)),
               static_cast<BYTE>(blendChannel(GetBValue(source), GetBValue(dest), coverage)));
}

}  // namespace

// The cache remembers colours but not the table they were matched against, so a matcher must be
// reset when its table changes. Indices are kept in a byte, which limits tables to 256 entries.
int ColorMatcher::nearest(const RGBQUAD* table, int size, COLORREF color) {
    // The multiplication wraps at 32 bits and the shift keeps the top 12, a slot in 0..4095.
    // Colours that share a slot simply replace each other.
    const std::size_t slot = ((color * 2654435761u) >> 20) % kSlots;
    if (valid_[slot] && keys_[slot] == color) return values_[slot];
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < size; ++i) {
        const long dr = long{table[i].rgbRed} - GetRValue(color);
        const long dg = long{table[i].rgbGreen} - GetGValue(color);
        const long db = long{table[i].rgbBlue} - GetBValue(color);
        const long distance = dr * dr + dg * dg + db * db;
        // The strict comparison lets the lowest index win among equally near entries; -1 stands
        // for no entry seen yet.
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0) break;
        }
    }
    keys_[slot] = color;
    values_[slot] = static_cast<std::uint8_t>(best);
    valid_[slot] = true;
    return best;
}

std::int64_t dibStride(std::int64_t width, int bpp) {
    if (width <= 0 || width > 0x7FFFFFFF || bpp <= 0 || bpp > 32) return 0;
    // Five 24-bit pixels are 120 bits, which round up to four 32-bit units, or 16 bytes. The
    // 64-bit arithmetic matters: the widest accepted row exceeds 32 bits.
    return ((width * bpp + 31) / 32) * 4;
}

std::uint32_t PixelView::raw(const BYTE* r, int x) const {
    switch (bpp) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
            return (r[x >> 3] >> (7 - (x & 7))) & 1u;
        case 4:
            // Even pixels sit in the high half of the byte, odd ones in the low half.
            return (x & 1) ? (r[x >> 1] & 0x0Fu) : (r[x >> 1] >> 4);
        case 8:
            return r[x];
        case 16: {
            const BYTE* p = r + 2 * static_cast<std::ptrdiff_t>(x);
            return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8);
        }
        case 24: {
            // Read byte by byte, because a 4-byte load would run past the end of the row's last
            // pixel.
            const BYTE* p = r + 3 * static_cast<std::ptrdiff_t>(x);
            return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
        }
        default: {
            std::uint32_t v;
            // memcpy avoids any alignment demand on the row pointer.
            std::memcpy(&v, r + 4 * static_cast<std::ptrdiff_t>(x), 4);
            return v;
        }
    }
}

// Formats below 8 bits rewrite a shared byte, so the neighbouring pixels' bits are masked and
// kept. At 1 bit any nonzero value sets the pixel; the other depths drop the bits that do not fit.
void PixelView::store(BYTE* r, int x, std::uint32_t value) const {
    switch (bpp) {
        case 1: {
            const BYTE bit = static_cast<BYTE>(0x80u >> (x & 7));
            r[x >> 3] = static_cast<BYTE>(value ? (r[x >> 3] | bit) : (r[x >> 3] & ~bit));
            return;
        }
        case 4: {
            BYTE& b = r[x >> 1];
            b = (x & 1) ? static_cast<BYTE>((b & 0xF0u) | (value & 0x0Fu))
                        : static_cast<BYTE>((b & 0x0Fu) | ((value & 0x0Fu) << 4));
            return;
        }
        case 8:
            r[x] = static_cast<BYTE>(value);
            return;
        case 16: {
            BYTE* p = r + 2 * static_cast<std::ptrdiff_t>(x);
            p[0] = static_cast<BYTE>(value);
            p[1] = static_cast<BYTE>(value >> 8);
            return;
        }
        case 24: {
            BYTE* p = r + 3 * static_cast<std::ptrdiff_t>(x);
            p[0] = static_cast<BYTE>(value);
            p[1] = static_cast<BYTE>(value >> 8);
            p[2] = static_cast<BYTE>(value >> 16);
            return;
        }
        default:
            std::memcpy(r + 4 * static_cast<std::ptrdiff_t>(x), &value, 4);
            return;
    }
}

std::uint32_t PixelView::encode(COLORREF color) const {
    if (bpp <= 8) {
        // Without a colour table there is nothing to match, and index 0 is stored.
        if (tableSize <= 0 || table == nullptr) return 0;
        if (matcher != nullptr) return static_cast<std::uint32_t>(matcher->nearest(table, tableSize, color));
        // A local matcher finds the same index but clears its whole cache on every call, so bulk
        // writes should have a matcher set in the view.
        ColorMatcher local;
        return static_cast<std::uint32_t>(local.nearest(table, tableSize, color));
    }
    if (bpp == 24 || isStandard32()) {
        // Blue in the low byte, red in the third, 0 in the fourth.
        return (std::uint32_t{GetRValue(color)} << 16) | (std::uint32_t{GetGValue(color)} << 8) | GetBValue(color);
    }
    DWORD m[3];
    masksOf(*this, m);
    return packChannel(GetRValue(color), m[0]) | packChannel(GetGValue(color), m[1]) |
           packChannel(GetBValue(color), m[2]);
}

COLORREF PixelView::decode(std::uint32_t value) const {
    if (bpp <= 8) {
        // An index beyond the table reads as black instead of reaching past its end.
        if (table == nullptr || static_cast<int>(value) >= tableSize) return 0;
        return tableColor(table[value]);
    }
    if (bpp == 24 || isStandard32()) {
        return RGB(static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value));
    }
    DWORD m[3];
    masksOf(*this, m);
    return RGB(unpackChannel(value, m[0]), unpackChannel(value, m[1]), unpackChannel(value, m[2]));
}

// Takes a value already encoded, so a span costs one colour match however long it is. An empty or
// reversed span writes nothing.
void PixelView::fillStored(int y, int x0, int x1, std::uint32_t value) const {
    if (x0 >= x1) return;
    BYTE* r = row(y);
    if (bpp == 32) {
        // Rows start on 4-byte boundaries: DIB rows are padded to 4 bytes.
        std::fill_n(reinterpret_cast<std::uint32_t*>(r) + x0, x1 - x0, value);
        return;
    }
    if (bpp == 8) {
        std::memset(r + x0, static_cast<int>(value), static_cast<std::size_t>(x1 - x0));
        return;
    }
    for (int x = x0; x < x1; ++x) store(r, x, value);
}

void PixelView::blend(int y, int x0, int n, const BYTE* coverage, COLORREF color) const {
    BYTE* r = row(y);
    if (isStandard32()) {
        const int sr = GetRValue(color), sg = GetGValue(color), sb = GetBValue(color);
        for (int k = 0; k < n; ++k) {
            const int c = coverage[k];
            // Skipping is more than a shortcut: going on would clear the fourth byte of a pixel
            // that must stay untouched.
            if (c == 0) continue;
            BYTE* p = r + 4 * static_cast<std::ptrdiff_t>(x0 + k);
            p[0] = static_cast<BYTE>(blendChannel(sb, p[0], c));
            p[1] = static_cast<BYTE>(blendChannel(sg, p[1], c));
            p[2] = static_cast<BYTE>(blendChannel(sr, p[2], c));
            p[3] = 0;
        }
        return;
    }
    for (int k = 0; k < n; ++k) {
        const int c = coverage[k];
        if (c == 0) continue;
        const int x = x0 + k;
        // Full coverage needs no read of the old pixel. In palette formats the mixture is stored
        // as the nearest table entry, so the result is only as fine as the table.
        const COLORREF mixed = c == 255 ? color : blendColor(color, decode(raw(r, x)), c);
        store(r, x, encode(mixed));
    }
}

void PixelView::invert(int y, int x0, int x1) const {
    BYTE* r = row(y);
    for (int x = x0; x < x1; ++x) {
        if (bpp <= 8) {
            // Palette formats invert the index, as the device does.
            const std::uint32_t mask = (1u << bpp) - 1u;
            // The mask keeps the result within the pixel's bits: index 3 becomes 12 at 4 bits and
            // 252 at 8 bits. Inverting twice restores the index.
            store(r, x, ~raw(r, x) & mask);
        } else {
            // Masking to 24 bits keeps the top byte of the colour reference 0, as in a plain RGB
            // value.
            store(r, x, encode(~decode(raw(r, x)) & 0x00FFFFFFu));
        }
    }
}

void PixelView::readRow(int y, int x0, int n, COLORREF* out) const {
    const BYTE* r = row(y);
    if (isStandard32()) {
        for (int k = 0; k < n; ++k) {
            const BYTE* p = r + 4 * static_cast<std::ptrdiff_t>(x0 + k);
            // Stored order is blue, green, red, while RGB takes red first.
            out[k] = RGB(p[2], p[1], p[0]);
        }
        return;
    }
    for (int k = 0; k < n; ++k) out[k] = decode(raw(r, x0 + k));
}

void PixelView::writeRow(int y, int x0, int n, const COLORREF* colors) const {
    BYTE* r = row(y);
    if (isStandard32()) {
        for (int k = 0; k < n; ++k) {
            BYTE* p = r + 4 * static_cast<std::ptrdiff_t>(x0 + k);
            p[0] = GetBValue(colors[k]);
            p[1] = GetGValue(colors[k]);
            p[2] = GetRValue(colors[k]);
            p[3] = 0;
        }
        return;
    }
    for (int k = 0; k < n; ++k) store(r, x0 + k, encode(colors[k]));
}

// Row order, stride and size are not compared, so even views of the same format must be copied row
// by row through row().
bool PixelView::sameFormat(const PixelView& other) const {
    if (bpp != other.bpp || tableSize != other.tableSize) return false;
    if (bpp == 16 || bpp == 32) {
        DWORD a[3], b[3];
        // Compared after the defaults are filled in, so a view with zero masks equals one that
        // spells out the standard layout.
        masksOf(*this, a);
        masksOf(other, b);
        if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) return false;
    }
    // Tables are compared by content, ignoring the reserved byte; the equal sizes checked above
    // keep the index within both.
    for (int i = 0; i < tableSize; ++i) {
        if (table[i].rgbRed != other.table[i].rgbRed || table[i].rgbGreen != other.table[i].rgbGreen ||
            table[i].rgbBlue != other.table[i].rgbBlue)
            return false;
    }
    return true;
}

}  // namespace detail
}  // namespace gdi

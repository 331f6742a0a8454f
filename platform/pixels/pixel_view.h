// The one place that knows how pixels are stored: 1, 4, 8 bits per pixel as
// colour-table indices, 16 bits as 5-5-5 or bit fields, 24 bits as blue,
// green, red, 32 bits as 0x00RRGGBB or bit fields, rows bottom-up or
// top-down. Every write of a colour into a 32-bit pixel leaves 0 in its
// fourth byte. Coordinates given here are already clipped to the view.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/gdi.h"

namespace gdi {
namespace detail {

// Nearest colour-table entry, with a small cache keyed by the colour.
class ColorMatcher {
public:
    int nearest(const RGBQUAD* table, int size, COLORREF color);
    void reset() { valid_.fill(false); }

private:
    static constexpr int kSlots = 4096;
    std::array<COLORREF, kSlots> keys_{};
    std::array<std::uint8_t, kSlots> values_{};
    std::array<bool, kSlots> valid_{};
};

struct PixelView {
    BYTE* bits = nullptr;
    int width = 0;
    int height = 0;
    int bpp = 0;
    std::ptrdiff_t stride = 0;
    bool bottomUp = false;
    // Red, green and blue masks for 16 and 32 bits; all zero for the
    // standard 5-5-5 and 8-8-8 layouts.
    DWORD masks[3] = {0, 0, 0};
    const RGBQUAD* table = nullptr;
    int tableSize = 0;
    ColorMatcher* matcher = nullptr;  // speeds up writes into palette formats

    bool valid() const { return bits != nullptr && width > 0 && height > 0; }
    // y counts from the top of the picture.
    BYTE* row(int y) const {
        const std::ptrdiff_t stored = bottomUp ? height - 1 - y : y;
        return bits + stored * stride;
    }

    // The stored value of a pixel (index or packed colour) and its colour.
    std::uint32_t raw(const BYTE* rowBits, int x) const;
    void store(BYTE* rowBits, int x, std::uint32_t value) const;
    std::uint32_t encode(COLORREF color) const;
    COLORREF decode(std::uint32_t value) const;
    COLORREF get(int x, int y) const { return decode(raw(row(y), x)); }
    void put(int x, int y, COLORREF color) const { store(row(y), x, encode(color)); }

    // Paints [x0, x1) of row y in one colour, given as such or as stored.
    void fill(int y, int x0, int x1, COLORREF color) const { fillStored(y, x0, x1, encode(color)); }
    void fillStored(int y, int x0, int x1, std::uint32_t value) const;
    // Blends a colour into n pixels from x0 by coverage 0..255; pixels of
    // coverage 0 are not touched.
    void blend(int y, int x0, int n, const BYTE* coverage, COLORREF color) const;
    // Inverts the colour of [x0, x1) of row y.
    void invert(int y, int x0, int x1) const;
    // Colours of n pixels from (x0, y), and n colours written from (x0, y).
    void readRow(int y, int x0, int n, COLORREF* out) const;
    void writeRow(int y, int x0, int n, const COLORREF* colors) const;
    // Same stored layout and colour table: pixels can be copied as they are.
    bool sameFormat(const PixelView& other) const;

    bool isStandard32() const { return bpp == 32 && masks[0] == 0; }
    // The bits a stored value occupies.
    std::uint32_t valueMask() const { return bpp >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << bpp) - 1u; }
};

// Bytes per stored row: width * bpp bits rounded up to 4 bytes; 0 when the
// result would not fit the DIB limits.
std::int64_t dibStride(std::int64_t width, int bpp);

}  // namespace detail
}  // namespace gdi

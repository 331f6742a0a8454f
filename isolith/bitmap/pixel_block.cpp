/*
 * Sizes a bitmap and builds it in one block of global memory. Compute turns a width, height and
 * depth into offsets within the limits; Allocate then relies on that layout without checking it
 * again. Later address arithmetic reads layout_, so it must always describe the memory behind
 * data_: Allocate sets it once the lock has succeeded, and Release clears both together. Pointers
 * into the block end with the next Allocate or Release.
 */
#include "isolith/bitmap/pixel_block.h"

#include <cstring>

#include "isolith/canvas/bitmap_info.h"

namespace isolith {

namespace {

constexpr std::int64_t kHeaderBytes = sizeof(gdi::BITMAPINFOHEADER);

// Black, maroon, green, olive, navy, purple, teal, silver, grey, red, lime,
// yellow, blue, fuchsia, aqua, white, as blue, green, red, 0.
constexpr gdi::RGBQUAD kVgaColors[16] = {
    {0x00, 0x00, 0x00, 0}, {0x00, 0x00, 0x80, 0}, {0x00, 0x80, 0x00, 0}, {0x00, 0x80, 0x80, 0},
    {0x80, 0x00, 0x00, 0}, {0x80, 0x00, 0x80, 0}, {0x80, 0x80, 0x00, 0}, {0xC0, 0xC0, 0xC0, 0},
    {0x80, 0x80, 0x80, 0}, {0x00, 0x00, 0xFF, 0}, {0x00, 0xFF, 0x00, 0}, {0x00, 0xFF, 0xFF, 0},
    {0xFF, 0x00, 0x00, 0}, {0xFF, 0x00, 0xFF, 0}, {0xFF, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0xFF, 0},
};

}  // namespace

bool PixelBlockLayout::Compute(int newWidth, int newHeight, int newBitsPerPixel, const ImageLimits& limits) {
    // Zero for a width or depth the format cannot store.
    const std::int64_t rowStride = DibRowBytes(newWidth, newBitsPerPixel);
    if (rowStride == 0 || newHeight < 1) return false;
    const std::int64_t pixels = std::int64_t{newWidth} * newHeight;
    if (pixels > limits.maxPixels) return false;
    // At 8 bits there are 256 entries, so the rows begin at 40 + 1024 = 1064; at 32 bits there are
    // none and they begin at 40.
    const std::int64_t entries = newBitsPerPixel < 16 ? std::int64_t{1} << newBitsPerPixel : 0;
    const std::int64_t base = kHeaderBytes + 4 * entries;
    // Checked by division first, so the product below cannot overflow.
    if (rowStride > (limits.maxBlockBytes - base) / newHeight) return false;
    const std::int64_t total = base + rowStride * newHeight;
    if (total > limits.maxBlockBytes || total > std::int64_t{UINT32_MAX}) return false;
    // Members change only past the last check, so a refused size leaves the earlier layout whole.
    width = newWidth;
    height = newHeight;
    bitsPerPixel = newBitsPerPixel;
    stride = rowStride;
    colorTableEntries = entries;
    pixelBase = base;
    totalBytes = total;
    return true;
}

bool GPixelBlock::Allocate(const PixelBlockLayout& layout) noexcept {
    Release();
    handle_ = gdi::GlobalAlloc(gdi::GMEM_MOVEABLE | gdi::GMEM_ZEROINIT, static_cast<gdi::SIZE_T>(layout.totalBytes));
    if (!handle_) return false;
    data_ = gdi::GlobalLock(handle_);
    if (!data_) {
        Release();
        return false;
    }
    layout_ = layout;
    WriteHeader();
    if (layout_.bitsPerPixel == 8) {
        gdi::RGBQUAD* table = ColorTable();
        for (int i = 0; i < ColorTableEntries(); ++i) table[i] = kVgaColors[i % 16];
    }
    return true;
}

void GPixelBlock::Release() noexcept {
    if (handle_) {
        if (data_) gdi::GlobalUnlock(handle_);
        gdi::GlobalFree(handle_);
    }
    handle_ = nullptr;
    data_ = nullptr;
    layout_ = PixelBlockLayout{};
}

void GPixelBlock::WriteHeader() {
    gdi::BITMAPINFOHEADER header = BottomUpHeader(layout_.width, layout_.height, layout_.bitsPerPixel, 1,
                                                  static_cast<gdi::DWORD>(layout_.stride * layout_.height));
    // At 1 bit the count stays 0, which the format reads as all 2 colours.
    header.biClrUsed = layout_.bitsPerPixel == 8 ? 256 : layout_.bitsPerPixel == 4 ? 16 : 0;
    std::memcpy(data_, &header, sizeof header);
}

gdi::RGBQUAD* GPixelBlock::ColorTable() {
    if (!data_ || layout_.colorTableEntries == 0) return nullptr;
    return reinterpret_cast<gdi::RGBQUAD*>(Bytes() + kHeaderBytes);
}

// Shares its bytes with ColorTable, so writing one form overwrites the other; 256 indices fill 512
// of the 1024 bytes.
gdi::WORD* GPixelBlock::PaletteIndexTable() {
    if (!data_ || layout_.colorTableEntries == 0) return nullptr;
    return reinterpret_cast<gdi::WORD*>(Bytes() + kHeaderBytes);
}

// With height 3, row 0 lies two strides past pixelBase and row 2 at pixelBase itself. The row is
// not range-checked.
std::uint8_t* GPixelBlock::Row(int row) {
    return Bytes() + layout_.pixelBase + (std::int64_t{layout_.height} - 1 - row) * layout_.stride;
}

}  // namespace isolith

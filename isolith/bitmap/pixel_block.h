#pragma once

#include <cstdint>

#include "platform/gdi.h"

namespace isolith {

// Bounds on images read from files. Every size taken from a file header is
// checked against them before anything is allocated, so a header that claims
// 100,000 x 100,000 pixels is refused instead of exhausting memory.
struct ImageLimits {
    std::int64_t maxPixels = std::int64_t{1} << 26;      // 8192 x 8192
    std::int64_t maxBlockBytes = std::int64_t{1} << 28;  // 256 MiB of pixel block
    // Working memory the JPEG decompressor may take (whole-image buffers of
    // two-pass colour quantisation and progressive files).
    long maxDecoderBytes = 1L << 30;
};

// Sizes of a device-independent bitmap in memory: the 40-byte header, the
// colour table (4 bytes per entry for 1, 4 and 8 bits per pixel) and the rows,
// bottom row first, each padded to a multiple of 4 bytes.
struct PixelBlockLayout {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::int64_t stride = 0;
    std::int64_t colorTableEntries = 0;
    std::int64_t pixelBase = 0;  // offset of the first stored row
    std::int64_t totalBytes = 0;

    // False for a size or depth that cannot be laid out within the limits;
    // computed in 64 bits, so no size can wrap.
    bool Compute(int newWidth, int newHeight, int newBitsPerPixel, const ImageLimits& limits);
};

// One movable, zero-filled block of global memory holding a device-independent
// bitmap, kept locked while it lives. A new 8-bit image's colour table starts
// as the 16 standard VGA colours, repeated.
class GPixelBlock {
public:
    GPixelBlock() = default;
    ~GPixelBlock() { Release(); }
    GPixelBlock(const GPixelBlock&) = delete;
    GPixelBlock& operator=(const GPixelBlock&) = delete;

    // Replaces the current block; false (and no block) when memory is short.
    bool Allocate(const PixelBlockLayout& layout) noexcept;
    void Release() noexcept;
    bool Exists() const { return data_ != nullptr; }

    const gdi::BITMAPINFO* Info() const { return static_cast<const gdi::BITMAPINFO*>(data_); }
    const gdi::BITMAPINFOHEADER& Header() const { return Info()->bmiHeader; }
    int Width() const { return data_ ? Header().biWidth : 0; }
    int Height() const { return data_ ? Header().biHeight : 0; }
    int BitsPerPixel() const { return data_ ? Header().biBitCount : 0; }
    // Entries the colour table has room for: the colours-used count, or all
    // 2^bits when that count is 0; none for 16 bits per pixel and more.
    int ColorTableEntries() const { return static_cast<int>(layout_.colorTableEntries); }

    gdi::RGBQUAD* ColorTable();
    // The table read as 16-bit indices into the selected logical palette.
    gdi::WORD* PaletteIndexTable();
    const std::uint8_t* Pixels() const { return Bytes() + layout_.pixelBase; }
    // Row `row` counted from the top of the picture: stored last-first.
    std::uint8_t* Row(int row);

private:
    std::uint8_t* Bytes() { return static_cast<std::uint8_t*>(data_); }
    const std::uint8_t* Bytes() const { return static_cast<const std::uint8_t*>(data_); }
    void WriteHeader();

    gdi::HGLOBAL handle_ = nullptr;
    void* data_ = nullptr;
    PixelBlockLayout layout_;
};

}  // namespace isolith

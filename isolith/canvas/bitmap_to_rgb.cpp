#include "isolith/canvas/bitmap_to_rgb.h"

#include <new>
#include <utility>

#include "parallel/chunk_runner.h"
#include "parallel/thread_count.h"

namespace isolith {

namespace {

// A read-back block from the global heap, freed there again.
struct GlobalBlockDeleter {
    void operator()(void* block) const { gdi::GlobalFree(block); }
};
using GlobalBlockPtr = std::unique_ptr<void, GlobalBlockDeleter>;

// 5 bits per channel to 8: 31 gives 255, 16 gives 131, 1 gives 8.
unsigned char Widen5(unsigned value) {
    return static_cast<unsigned char>((value & 31u) * 255u / 31u);
}

// One stored row of some depth into width R, G, B pixels. The depth is
// chosen once for the picture, so the pixel loops carry no test of it.
using RowConverter = void (*)(const unsigned char* in, unsigned char* out, int width, const gdi::RGBQUAD* colorTable);

// 24 and 32 bits: blue, green, red (and an unused byte) a pixel.
template <std::size_t kBytes>
void ConvertBgrRow(const unsigned char* in, unsigned char* out, int width, const gdi::RGBQUAD*) {
    for (int x = 0; x < width; ++x, in += kBytes, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    }
}

// 16 bits: a little-endian word of 5 bits each for red, green and blue.
void Convert555Row(const unsigned char* in, unsigned char* out, int width, const gdi::RGBQUAD*) {
    for (int x = 0; x < width; ++x, in += 2, out += 3) {
        const unsigned word = in[0] | (in[1] << 8);
        out[0] = Widen5(word >> 10);
        out[1] = Widen5(word >> 5);
        out[2] = Widen5(word);
    }
}

// 8 bits: an index into the 256-entry colour table.
void ConvertIndexRow(const unsigned char* in, unsigned char* out, int width, const gdi::RGBQUAD* colorTable) {
    for (int x = 0; x < width; ++x, out += 3) {
        const gdi::RGBQUAD& entry = colorTable[in[x]];
        out[0] = entry.rgbRed;
        out[1] = entry.rgbGreen;
        out[2] = entry.rgbBlue;
    }
}

// Null for a depth the conversion does not read.
RowConverter RowConverterFor(int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 32:
            return ConvertBgrRow<4>;
        case 24:
            return ConvertBgrRow<3>;
        case 16:
            return Convert555Row;
        case 8:
            return ConvertIndexRow;
        default:
            return nullptr;
    }
}

}  // namespace

bool BitmapToRgb(BitmapInfoPtr header, gdi::HBITMAP bitmap, gdi::HDC dc, RgbImage& out) {
    if (!header) return false;
    const gdi::BITMAPINFOHEADER& h = header->bmiHeader;
    const int bitsPerPixel = h.biBitCount;
    const RowConverter convertRow = RowConverterFor(bitsPerPixel);
    if (!convertRow) return false;
    const int width = h.biWidth;
    const int height = h.biHeight;
    const gdi::DWORD stride = DibRowBytes(width, bitsPerPixel);
    if (stride == 0 || height < 1 || std::uint64_t{stride} * static_cast<unsigned>(height) > h.biSizeImage)
        return false;

    RgbImage image;
    image.width = width;
    image.height = height;
    image.pixels.reset(new (std::nothrow) unsigned char[image.RowBytes() * static_cast<std::size_t>(height)]);
    if (!image.pixels) return false;

    GlobalBlockPtr block(gdi::GlobalAlloc(gdi::GMEM_FIXED, h.biSizeImage));
    if (!block) return false;
    if (gdi::GetDIBits(dc, bitmap, 0, static_cast<gdi::UINT>(height), block.get(), header.get(), gdi::DIB_RGB_COLORS) !=
        height)
        return false;

    // Rows are stored bottom-up: the last stored row is the picture's top.
    // Each band of rows is converted on its own, on the pool.
    constexpr std::size_t kBandRows = 32;
    const auto* stored = static_cast<const unsigned char*>(block.get());
    const auto rows = static_cast<std::size_t>(height);
    const bool converted = parallel::RunBands(
        rows, kBandRows, parallel::JobThreads(), [&](std::size_t, std::size_t first, std::size_t end) {
            for (std::size_t row = first; row < end; ++row)
                convertRow(stored + std::size_t{stride} * (rows - 1 - row), image.pixels.get() + image.RowBytes() * row,
                           width, header->bmiColors);
        });
    if (!converted) return false;
    out = std::move(image);
    return true;
}

bool ReadSelectedBitmap(gdi::HDC dc, RgbImage& out) {
    if (!dc) return false;
    auto* bitmap = static_cast<gdi::HBITMAP>(gdi::GetCurrentObject(dc, gdi::OBJ_BITMAP));
    return BitmapToRgb(BitmapInfoOf(bitmap), bitmap, dc, out);
}

}  // namespace isolith

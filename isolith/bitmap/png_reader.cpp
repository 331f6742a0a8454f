#include "isolith/bitmap/png_reader.h"

#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

#include "isolith/bitmap/bitmap.h"
#include "isolith/bitmap/load_cancel.h"

namespace isolith {

namespace {

// Errors go back to the recovery point in Decode; the message is dropped, as
// are warnings, which do not stop the read: no export writes a log.
[[noreturn]] void ReturnToRecoveryPoint(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void DropWarning(png_structp, png_const_charp) {}

// What any one ancillary chunk may cost: its data, or what a compressed
// text or profile inflates to. Real metadata is far smaller, and a header
// claiming 2 GiB of text in a 44-byte file no longer has it allocated.
constexpr png_alloc_size_t kMostChunkBytes = png_alloc_size_t{4} << 20;
// Text, palette-suggestion and unknown chunks the library keeps per file.
constexpr png_uint_32 kMostCachedChunks = 1000;

// Owns the library's structures and the row table, so that they are
// destroyed once on every path, the jump back from an error included.
struct PngDecoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::FILE* file = nullptr;
    const LoadCancel* cancel = nullptr;
    std::unique_ptr<png_bytep[]> rows;
    // The largest block the library may have. The library checks a chunk's
    // length against its own limit only as a warning and then allocates
    // it, so the cap is kept here: while chunks are read it is the chunk
    // limit (a chunk too large is skipped unread), and while the checked
    // image is decoded it lifts for the library's row buffers.
    png_alloc_size_t mostBlockBytes = kMostChunkBytes;

    ~PngDecoder() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Every byte of the file comes through here, a few KiB at a time, and no
// read inflates to more than about a thousand times its size: checked here,
// a cancel request stops the chunk walk and the image rows alike, soon.
void ReadFromFile(png_structp png, png_bytep data, std::size_t length) {
    const auto* decoder = static_cast<const PngDecoder*>(png_get_io_ptr(png));
    if (decoder->cancel && decoder->cancel->Requested()) png_error(png, "cancelled");
    if (std::fread(data, 1, length, decoder->file) != length) png_error(png, "file ends early");
}

png_voidp AllocateCapped(png_structp png, png_alloc_size_t bytes) {
    const auto* decoder = static_cast<const PngDecoder*>(png_get_mem_ptr(png));
    return bytes <= decoder->mostBlockBytes ? std::malloc(bytes) : nullptr;
}

void Release(png_structp, png_voidp block) {
    std::free(block);
}

int BitsPerPixelFor(int colorType) {
    return colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_PALETTE ? 8 : 32;
}

// The transformations that bring each colour type to its image layout:
// one byte per grey or palette pixel, four bytes (blue, green, red, alpha or
// 255) per colour pixel, 8-bit samples.
void RequestTransformations(png_structp png, int colorType, int bitDepth) {
    switch (colorType) {
        case PNG_COLOR_TYPE_RGB:
            png_set_bgr(png);
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
            break;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            png_set_gray_to_rgb(png);
            png_set_expand(png);
            png_set_bgr(png);
            break;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            png_set_bgr(png);
            break;
        default:
            break;
    }
    if (bitDepth == 16) png_set_strip_16(png);
    // Below 8 bits, one byte a pixel with the value unchanged: a 1-bit grey
    // pixel is 0 or 1 and indexes a 2-level colour table.
    if (bitDepth < 8) png_set_packing(png);
}

// 2^d grey levels as colours, d being the depth after reduction to 8 bits.
void FillGreyLevels(GBitmap& image, int bitDepth) {
    const int depth = std::min(bitDepth, 8);
    const int levels = 1 << depth;
    gdi::RGBQUAD* table = image.Block().ColorTable();
    for (int i = 0; i < levels; ++i) {
        const auto c = static_cast<gdi::BYTE>(i * 255 / (levels - 1));
        table[i] = {c, c, c, 0xFF};
    }
    image.SetColorTableKind(ColorTableKind::Colors);
}

bool MakeFilePalette(png_structp png, png_infop info, GBitmap& image) {
    png_colorp entries = nullptr;
    int count = 0;
    if (!png_get_PLTE(png, info, &entries, &count) || count < 1) return true;
    count = std::min(count, 256);
    std::uint8_t red[256], green[256], blue[256];
    for (int i = 0; i < count; ++i) {
        red[i] = entries[i].red;
        green[i] = entries[i].green;
        blue[i] = entries[i].blue;
    }
    return image.MakePalette(count, red, green, blue);
}

// Chunks of any length that nothing here reads (texts, profiles, palette
// suggestions, calibrations): passed over unread instead of kept.
constexpr png_byte kUnreadChunks[] = "tEXt\0zTXt\0iTXt\0sPLT\0eXIf\0iCCP\0pCAL\0sCAL";

// The library's own limits, set before the first chunk is read: which
// chunks it reads, what a compressed chunk may inflate to, how many chunks
// it keeps, and the sides.
void LimitChunks(png_structp png, const ImageLimits& limits) {
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kUnreadChunks, sizeof kUnreadChunks / 5);
    png_set_chunk_malloc_max(png, kMostChunkBytes);
    png_set_chunk_cache_max(png, kMostCachedChunks);
    // No side can exceed the pixel count, which the header check enforces.
    const auto side = static_cast<png_uint_32>(std::min<std::int64_t>(limits.maxPixels, PNG_UINT_31_MAX));
    png_set_user_limits(png, side, side);
}

// Every library call, and so every jump back from an error, happens in here.
// It keeps no local with a destructor and reads no local after the jump;
// what must survive lives in `d` and `image`.
bool Decode(PngDecoder& d, GBitmap& image) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_set_read_fn(d.png, &d, ReadFromFile);
    LimitChunks(d.png, image.Limits());
    png_read_info(d.png, d.info);
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
    png_get_IHDR(d.png, d.info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    if (width > PNG_UINT_31_MAX || height > PNG_UINT_31_MAX) return false;
    const int bitsPerPixel = BitsPerPixelFor(colorType);

    // The header's size is checked before anything is allocated for it.
    PixelBlockLayout layout;
    if (!layout.Compute(static_cast<int>(width), static_cast<int>(height), bitsPerPixel, image.Limits())) {
        return false;
    }
    d.mostBlockBytes = std::numeric_limits<png_alloc_size_t>::max();
    RequestTransformations(d.png, colorType, bitDepth);
    png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    // The transformed rows must fit the stored rows they are read into.
    if (png_get_rowbytes(d.png, d.info) > static_cast<std::size_t>(layout.stride)) return false;

    if (!image.Create(static_cast<int>(width), static_cast<int>(height), bitsPerPixel)) return false;
    if (colorType == PNG_COLOR_TYPE_GRAY) FillGreyLevels(image, bitDepth);
    if (colorType == PNG_COLOR_TYPE_PALETTE && !MakeFilePalette(d.png, d.info, image)) return false;

    // Row i of the file lands in row i from the top of the picture.
    d.rows.reset(new (std::nothrow) png_bytep[height]);
    if (!d.rows) return false;
    for (png_uint_32 i = 0; i < height; ++i) d.rows[i] = image.Block().Row(static_cast<int>(i));
    png_read_image(d.png, d.rows.get());
    d.rows.reset();
    d.mostBlockBytes = kMostChunkBytes;
    png_read_end(d.png, nullptr);
    return true;
}

}  // namespace

void ReadPngImage(std::FILE* file, GBitmap& image, const LoadCancel* cancel) {
    PngDecoder decoder;
    decoder.file = file;
    decoder.cancel = cancel;
    decoder.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, ReturnToRecoveryPoint, DropWarning, &decoder,
                                           AllocateCapped, Release);
    if (!decoder.png) return;
    decoder.info = png_create_info_struct(decoder.png);
    if (!decoder.info || !Decode(decoder, image)) image.Release();
}

}  // namespace isolith

#include "isolith/canvas/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "isolith/canvas/bitmap_to_rgb.h"
#include "isolith/canvas/canvas.h"
#include "isolith/canvas/png_row_filter.h"
#include "isolith/canvas/zlib_bands.h"
#include "parallel/chunk_runner.h"
#include "parallel/thread_count.h"

namespace isolith {

namespace {

constexpr std::size_t kPixelBytes = 3;
// Rows are filtered in bands of about this many bytes.
constexpr std::size_t kFilterBandBytes = std::size_t{64} * 1024;

void WriteData(png_structp png, png_bytep data, png_size_t length) {
    auto* file = static_cast<std::FILE*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, file) != length) png_error(png, "Write Error");
}

void FlushData(png_structp png) {
    std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png)));
}

// Copies a row of B, G, R pixels as R, G, B.
void ToRgb(const unsigned char* bgr, std::size_t pixels, unsigned char* rgb) {
    for (std::size_t i = 0; i < pixels; ++i, bgr += kPixelBytes, rgb += kPixelBytes) {
        rgb[0] = bgr[2];
        rgb[1] = bgr[1];
        rgb[2] = bgr[0];
    }
}

// The image data of the file before compression: each row as its filter
// type byte and its filtered bytes, rows top first. Bands of rows are
// filtered on the pool; each needs only the raw rows, so the bands are
// independent. False when a band fails; throws std::bad_alloc when the
// output cannot be had.
bool FilterRows(int width, int height, const unsigned char* bgrRows, int threads, std::vector<unsigned char>& out) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kPixelBytes;
    const std::size_t filteredBytes = rowBytes + 1;
    const auto rows = static_cast<std::size_t>(height);
    if (rows > std::numeric_limits<std::size_t>::max() / filteredBytes) return false;
    out.resize(filteredBytes * rows);
    const std::size_t rowsPerBand = rowBytes >= kFilterBandBytes ? 1 : kFilterBandBytes / rowBytes;
    return parallel::RunBands(rows, rowsPerBand, threads, [&](std::size_t, std::size_t first, std::size_t end) {
        PngRowFilter filter(width, height);
        std::vector<unsigned char> above(rowBytes, 0), row(rowBytes);
        if (first > 0) ToRgb(bgrRows + (first - 1) * rowBytes, static_cast<std::size_t>(width), above.data());
        for (std::size_t r = first; r < end; ++r) {
            ToRgb(bgrRows + r * rowBytes, static_cast<std::size_t>(width), row.data());
            filter.Filter(row.data(), above.data(), out.data() + r * filteredBytes);
            std::swap(row, above);
        }
    });
}

// The image data compressed with the settings libpng uses by default for
// filtered rows: the default level and the strategy for filtered data.
bool CompressRows(int width, int height, const unsigned char* bgrRows, ZlibBands& stream) {
    const int threads = parallel::JobThreads();
    std::vector<unsigned char> filtered;
    try {
        if (!FilterRows(width, height, bgrRows, threads, filtered)) return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return DeflateInBands(filtered.data(), filtered.size(), Z_DEFAULT_COMPRESSION, Z_FILTERED, threads, stream);
}

// One IDAT chunk per band: the stream's header goes in the first, its check
// value in the last.
void WriteImageData(png_structp png, const ZlibBands& stream) {
    static const png_byte kIdat[5] = "IDAT";
    const std::size_t last = stream.bands.size() - 1;
    for (std::size_t band = 0; band <= last; ++band) {
        const std::vector<unsigned char>& data = stream.bands[band];
        const std::size_t length =
            data.size() + (band == 0 ? sizeof stream.header : 0) + (band == last ? sizeof stream.trailer : 0);
        png_write_chunk_start(png, kIdat, static_cast<png_uint_32>(length));
        if (band == 0) png_write_chunk_data(png, stream.header, sizeof stream.header);
        png_write_chunk_data(png, data.data(), data.size());
        if (band == last) png_write_chunk_data(png, stream.trailer, sizeof stream.trailer);
        png_write_chunk_end(png);
    }
}

// The part between the recovery point and the end of the file. No object
// with a destructor lives here: a library error jumps out of it.
bool WriteFile(png_structp png, png_infop info, std::FILE* file, int width, int height, const ZlibBands& stream) {
    static const png_byte kIend[5] = "IEND";
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, file, WriteData, FlushData);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_flush(png);
    // The rows are filtered and compressed already; the library writes the
    // chunks around them.
    WriteImageData(png, stream);
    png_write_chunk(png, kIend, nullptr, 0);
    return true;
}

}  // namespace

bool WritePngFile(const char* fileName, int width, int height, const unsigned char* bgrRows) {
    if (!fileName || !bgrRows || width < 1 || height < 1) return false;
    // Compressed before the file is opened: a picture that cannot be
    // compressed leaves no file behind.
    ZlibBands stream;
    if (!CompressRows(width, height, bgrRows, stream)) return false;

    std::FILE* file = std::fopen(fileName, "wb");
    if (!file) return false;
    // The installed library's own version string: it refuses any other.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && WriteFile(png, info, file, width, height, stream);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // A file whose last bytes could not be flushed is not complete either.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

int GCanvas::WriteToPNG(const char* fileName) {
    RgbImage image;
    if (!ReadSelectedBitmap(dc, image)) return -1;
    // Rows go to the writer as B, G, R; it turns them back as it filters.
    constexpr std::size_t kBandPixels = std::size_t{32} * 1024;
    unsigned char* pixels = image.pixels.get();
    const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    parallel::RunBands(count, kBandPixels, parallel::JobThreads(),
                       [pixels](std::size_t, std::size_t first, std::size_t end) {
                           for (unsigned char* p = pixels + 3 * first; p < pixels + 3 * end; p += 3)
                               std::swap(p[0], p[2]);
                       });
    return WritePngFile(fileName, image.width, image.height, image.pixels.get()) ? 0 : -1;
}

}  // namespace isolith

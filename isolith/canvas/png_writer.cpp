#include "isolith/canvas/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <new>
#include <utility>

#include "isolith/canvas/bitmap_to_rgb.h"
#include "isolith/canvas/canvas.h"

namespace isolith {

namespace {

void WriteData(png_structp png, png_bytep data, png_size_t length) {
    auto* file = static_cast<std::FILE*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, file) != length) png_error(png, "Write Error");
}

void FlushData(png_structp png) {
    std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png)));
}

// The part between the recovery point and the end of the file. No object
// with a destructor lives here: a library error jumps out of it.
bool CompressImage(png_structp png, png_infop info, std::FILE* file, int width, int height, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, file, WriteData, FlushData);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    png_write_flush(png);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

bool WritePngFile(const char* fileName, int width, int height, const unsigned char* bgrRows) {
    if (!fileName || !bgrRows || width < 1 || height < 1) return false;
    std::unique_ptr<png_bytep[]> rows(new (std::nothrow) png_bytep[static_cast<std::size_t>(height)]);
    if (!rows) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    for (int r = 0; r < height; ++r)
        rows[static_cast<std::size_t>(r)] = const_cast<png_bytep>(bgrRows + rowBytes * static_cast<std::size_t>(r));

    std::FILE* file = std::fopen(fileName, "wb");
    if (!file) return false;
    // The installed library's own version string: it refuses any other.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && CompressImage(png, info, file, width, height, rows.get());
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // A file whose last bytes could not be flushed is not complete either.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

int GCanvas::WriteToPNG(const char* fileName) {
    RgbImage image;
    if (!ReadSelectedBitmap(dc, image)) return -1;
    // Rows go to the library as B, G, R; it turns them back with its BGR
    // transformation.
    unsigned char* p = image.pixels.get();
    const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    for (std::size_t i = 0; i < count; ++i, p += 3) std::swap(p[0], p[2]);
    return WritePngFile(fileName, image.width, image.height, image.pixels.get()) ? 0 : -1;
}

}  // namespace isolith

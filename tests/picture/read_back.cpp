/*
 * Decodes PNG and JPEG files with libpng and libjpeg into a ReadPicture, so that tests can compare
 * size, format and pixels. ReadPng and ReadJpeg each hand their decoder to ReadWith, which owns
 * the open file and stores the decoder's result in ok. Library errors come back by longjmp and end
 * as ok == false, possibly with the size and some pixels already filled in, so check ok before the
 * other fields.
 */
#include "read_back.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>

#include <jpeglib.h>

namespace {

bool ReadPngInto(std::FILE* file, ReadPicture& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    // An error in any libpng call below lands here a second time with a nonzero value, which skips
    // the block and leaves ok false.
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_read_info(png, info);
        out.width = static_cast<int>(png_get_image_width(png, info));
        out.height = static_cast<int>(png_get_image_height(png, info));
        out.channels = png_get_channels(png, info);
        out.eightBitRgb = png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB;
        const std::size_t rowBytes = png_get_rowbytes(png, info);
        // No transformations are requested, so rows arrive as stored: an 8-bit RGB picture 40
        // pixels wide takes 120 bytes a row.
        out.pixels.assign(rowBytes * static_cast<std::size_t>(out.height), 0);
        for (int y = 0; y < out.height; ++y) png_read_row(png, out.pixels.data() + rowBytes * y, nullptr);
        png_read_end(png, nullptr);
        ok = true;
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    return ok;
}

// The standard manager must stay the first member: JpegFail casts libjpeg's pointer to it back to
// the whole struct.
struct JpegErrors {
    jpeg_error_mgr standard;
    std::jmp_buf recovery;
};

// Must not return, since libjpeg cannot go on after a fatal error; its default handler would end
// the process.
void JpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->recovery, 1);
}

bool ReadJpegInto(std::FILE* file, ReadPicture& out) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = JpegFail;
    // Set before the decompressor is created, because creating it can already fail.
    if (setjmp(errors.recovery)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.channels = info.output_components;
    out.eightBitRgb = info.data_precision == 8 && info.num_components == 3 && info.out_color_space == JCS_RGB;
    const std::size_t rowBytes = static_cast<std::size_t>(out.width) * out.channels;
    out.pixels.assign(rowBytes * static_cast<std::size_t>(out.height), 0);
    // jpeg_read_scanlines advances output_scanline, which both picks the next row's place and ends
    // the loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.pixels.data() + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

ReadPicture ReadWith(const std::string& path, bool (*read)(std::FILE*, ReadPicture&)) {
    ReadPicture out;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return out;
    out.ok = read(file, out);
    std::fclose(file);
    return out;
}

}  // namespace

ReadPicture ReadPng(const std::string& path) {
    return ReadWith(path, ReadPngInto);
}
ReadPicture ReadJpeg(const std::string& path) {
    return ReadWith(path, ReadJpegInto);
}

::testing::AssertionResult IsRgbPicture(const ReadPicture& picture, int width, int height) {
    if (!picture.ok) return ::testing::AssertionFailure() << "not readable";
    if (picture.width != width || picture.height != height)
        return ::testing::AssertionFailure() << picture.width << " x " << picture.height;
    if (!picture.eightBitRgb || picture.channels != 3) return ::testing::AssertionFailure() << "not 8-bit RGB";
    return ::testing::AssertionSuccess();
}

bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

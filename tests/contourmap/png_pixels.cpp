/*
 * Decodes a PNG with libpng into one 0xRRGGBB number per pixel, whatever its colour type or depth,
 * so tests can compare colours directly. A file that cannot be opened or decoded gives nullopt.
 */
#include "png_pixels.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace contourmap {

std::optional<RgbPicture> ReadPng(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    RgbPicture picture;
    std::vector<png_bytep> rows;
    std::vector<png_byte> bytes;
    // libpng reports an error in the calls below by jumping back here, where setjmp then returns
    // non-zero.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // These four requests turn palette, grey, 16-bit and alpha pictures into three bytes a pixel;
    // they must precede png_read_update_info, which makes png_get_rowbytes answer for the
    // converted rows.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    const std::size_t stride = png_get_rowbytes(png, info);
    bytes.resize(stride * picture.height);
    for (int y = 0; y < picture.height; ++y) rows.push_back(bytes.data() + stride * y);
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const png_byte* p = rows[y] + 3 * x;
            // Bytes 18, 52 and 86 become 0x123456.
            picture.pixels[static_cast<std::size_t>(y) * picture.width + x] =
                static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
        }
    return picture;
}

}  // namespace contourmap

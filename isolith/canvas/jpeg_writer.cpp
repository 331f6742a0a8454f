#include "isolith/canvas/jpeg_writer.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include "isolith/canvas/bitmap_to_rgb.h"
#include "isolith/canvas/canvas.h"

// Last: the library's header needs the standard stream types declared first
// and defines TRUE and FALSE as macros, which the graphics header declares
// as constants.
#include <jpeglib.h>

namespace isolith {

namespace {

// The library's standard error manager with the writer's recovery point.
struct RecoveringErrorManager {
    jpeg_error_mgr standard;
    std::jmp_buf recovery;
};

[[noreturn]] void ShowErrorAndRecover(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    gdi::MessageBoxA(nullptr, message, "JPEG Fatal Error", gdi::MB_OK | gdi::MB_ICONERROR);
    std::longjmp(reinterpret_cast<RecoveringErrorManager*>(info->err)->recovery, 1);
}

// Everything from the compression object's creation to the last scanline.
// No object with a destructor lives here: a library error jumps back into it.
bool Compress(jpeg_compress_struct& info, RecoveringErrorManager& errors, const char* fileName,
              const unsigned char* rgbRows, int width, int height, int quality) {
    std::FILE* volatile file = nullptr;
    if (setjmp(errors.recovery)) {
        jpeg_destroy_compress(&info);
        if (file) std::fclose(file);
        return false;
    }
    // Created for the installed library's version and structure size.
    jpeg_create_compress(&info);
    file = std::fopen(fileName, "wb");
    if (!file) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgbRows + rowBytes * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // A file whose last bytes could not be flushed is not complete either.
    return std::fclose(file) == 0;
}

}  // namespace

bool RgbToJpegFile(const char* fileName, const unsigned char* rgbRows, int width, int height, int quality) {
    if (!fileName || !rgbRows || width < 1 || height < 1) return false;
    // Zeroed, so that an error before the object is set up finds nothing to free.
    jpeg_compress_struct info{};
    RecoveringErrorManager errors{};
    info.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = ShowErrorAndRecover;
    return Compress(info, errors, fileName, rgbRows, width, height, quality);
}

int GCanvas::WriteToJPG(const char* fileName, int quality) {
    RgbImage image;
    if (!ReadSelectedBitmap(dc, image)) return -1;
    return RgbToJpegFile(fileName, image.pixels.get(), image.width, image.height, quality) ? 0 : -1;
}

}  // namespace isolith

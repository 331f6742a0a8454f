#include "isolith/bitmap/jpeg_reader.h"

#include <csetjmp>
#include <cstring>

#include "isolith/bitmap/bitmap.h"
#include "isolith/bitmap/cmyk_color_cube.h"
#include "isolith/bitmap/load_cancel.h"

// After the platform header: the library defines TRUE and FALSE as macros,
// which would break the platform's constants of the same names. It also
// needs the standard file type declared first.
#include <jpeglib.h>

namespace isolith {

namespace {

constexpr int kQuantisedColors = 128;
// Every scan of a progressive file is a pass over the whole coefficient
// buffer. Real files have a few dozen at most; a file repeating one scan
// tens of thousands of times would keep the loader busy for a minute.
constexpr int kMostScans = 500;

// The standard error manager with a recovery point: a fatal library error
// jumps back into Decode instead of ending the process.
struct JpegErrors {
    jpeg_error_mgr manager;  // first, so the library's pointer is ours too
    std::jmp_buf recovery;
};

[[noreturn]] void ReturnToRecoveryPoint(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);  // formatted and dropped: no export writes a log
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->recovery, 1);
}

void DropMessage(j_common_ptr) {}

// The progress monitor with what it watches: the scan limit and the
// host's cancel request.
struct LoadWatch {
    jpeg_progress_mgr manager;  // first, so the library's pointer is ours too
    const LoadCancel* cancel = nullptr;
    bool cancelled = false;
};

// Called by the library once per row of blocks of every scan it reads and
// once per output call, so a whole-image pass never runs unwatched: a file
// past the scan limit ends as a fatal error does, and so does a load the
// host cancels, which then also gives up the rows decoded so far.
void WatchLoad(j_common_ptr common) {
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto* watch = reinterpret_cast<LoadWatch*>(info->progress);
    if (watch->cancel && watch->cancel->Requested()) {
        watch->cancelled = true;
        ReturnToRecoveryPoint(common);
    }
    if (info->input_scan_number > kMostScans) ReturnToRecoveryPoint(common);
}

// Owns the decompressor, so that it is destroyed once on every path.
struct JpegDecompressor {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    LoadWatch watch{};
    bool created = false;

    ~JpegDecompressor() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

bool IsFourComponent(J_COLOR_SPACE space) {
    return space == JCS_CMYK || space == JCS_YCCK;
}

// Greys, quantised RGB or CMYK, each with the colour map the palette reads.
// Files of other colour spaces (two components, say) would quantise to a map
// of fewer than three rows, and are not read.
bool HasKnownLayout(const jpeg_decompress_struct& info) {
    switch (info.out_color_space) {
        case JCS_GRAYSCALE:
            return info.output_components == 1;
        case JCS_CMYK:
            return info.output_components == 4;
        case JCS_RGB:
            return info.output_components == 1 && info.out_color_components == 3 && info.colormap;
        default:
            return false;
    }
}

bool MakeImagePalette(const jpeg_decompress_struct& info, GBitmap& image) {
    if (info.out_color_space == JCS_GRAYSCALE) {
        std::uint8_t greys[256];
        for (int i = 0; i < 256; ++i) greys[i] = static_cast<std::uint8_t>(i);
        return image.MakePalette(256, greys);
    }
    if (info.out_color_space == JCS_CMYK) {
        static const ColorCube cube = MakeColorCube();
        return image.MakePalette(kCubeColors, cube.red, cube.green, cube.blue);
    }
    return image.MakePalette(info.actual_number_of_colors, info.colormap[0], info.colormap[1], info.colormap[2]);
}

// Every library call, and so every jump back from a fatal error, happens in
// here. It keeps no local with a destructor and reads no local after the
// jump; what must survive lives in `d` and `image`.
void Decode(JpegDecompressor& d, std::FILE* file, GBitmap& image) {
    jpeg_decompress_struct& info = d.info;
    info.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = ReturnToRecoveryPoint;
    d.errors.manager.output_message = DropMessage;
    if (setjmp(d.errors.recovery)) return;

    d.created = true;
    jpeg_create_decompress(&info);
    d.watch.manager.progress_monitor = WatchLoad;
    info.progress = &d.watch.manager;
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);

    // The header's size is checked before the library allocates anything
    // for the image; its working memory is capped as well.
    PixelBlockLayout layout;
    if (!layout.Compute(static_cast<int>(info.image_width), static_cast<int>(info.image_height), 8, image.Limits())) {
        return;
    }
    info.mem->max_memory_to_use = image.Limits().maxDecoderBytes;

    if (IsFourComponent(info.jpeg_color_space)) {
        info.out_color_space = JCS_CMYK;  // converted to RGB here, not by the library
    } else if (info.jpeg_color_space != JCS_GRAYSCALE) {
        info.quantize_colors = TRUE;
        info.desired_number_of_colors = kQuantisedColors;
    }
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    const int components = info.output_components;
    if (!HasKnownLayout(info) || !image.Create(width, height, 8)) return;
    if (!MakeImagePalette(info, image)) {
        image.Release();
        return;
    }

    JSAMPARRAY sample = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                  info.output_width * static_cast<JDIMENSION>(components), 1);
    const bool invertedInks = info.saw_Adobe_marker != 0;
    while (info.output_scanline < info.output_height) {
        // The first scanline goes to the top row of the picture.
        std::uint8_t* row = image.Block().Row(static_cast<int>(info.output_scanline));
        if (jpeg_read_scanlines(&info, sample, 1) != 1) break;
        if (components == 4) {
            CmykRowToCube(sample[0], width, invertedInks, row);
        } else {
            std::memcpy(row, sample[0], static_cast<std::size_t>(width) * static_cast<std::size_t>(components));
        }
    }
    jpeg_finish_decompress(&info);
}

}  // namespace

void ReadJpegImage(std::FILE* file, GBitmap& image, const LoadCancel* cancel) {
    JpegDecompressor decompressor;
    decompressor.watch.cancel = cancel;
    Decode(decompressor, file, image);
    if (decompressor.watch.cancelled) image.Release();
}

}  // namespace isolith

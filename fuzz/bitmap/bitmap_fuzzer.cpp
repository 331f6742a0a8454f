// Feeds arbitrary bytes to both background image readers, as a file would.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "isolith/bitmap/bitmap.h"

namespace {

// Smaller than the library's limits, so that headers claiming large images
// are refused quickly and the run explores the decoders instead of zeroing
// big pixel blocks. The size checks themselves are the same code.
isolith::ImageLimits FuzzLimits() {
    isolith::ImageLimits limits;
    limits.maxPixels = std::int64_t{1} << 20;
    limits.maxBlockBytes = std::int64_t{1} << 23;
    limits.maxDecoderBytes = 1L << 26;
    return limits;
}

// Reads every byte of the pixel block, so that a block shorter than its
// header claims shows up as an out-of-bounds read.
unsigned Checksum(isolith::GBitmap& image) {
    unsigned sum = 0;
    const std::int64_t rowBytes = (std::int64_t{image.Width()} * image.BitsPerPixel() + 7) / 8;
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint8_t* row = image.Block().Row(y);
        for (std::int64_t x = 0; x < rowBytes; ++x) sum += row[x];
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;  // an empty memory stream cannot be opened
    static volatile unsigned sink;
    for (isolith::ImageFileKind kind : {isolith::ImageFileKind::Jpeg, isolith::ImageFileKind::Png}) {
        std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
        if (!file) return 0;
        isolith::GBitmap image(FuzzLimits());
        image.Read(file, kind);
        std::fclose(file);
        if (image.HasImage()) sink = Checksum(image);
    }
    return 0;
}

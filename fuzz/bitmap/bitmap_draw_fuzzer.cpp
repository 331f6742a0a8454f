// Draws a small image with arbitrary reference points and canvas limits: the
// placement, the stretch and the blit must stay defined for any numbers,
// including infinities, NaN and pixel positions at the ends of the int range.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "isolith/bitmap/bitmap.h"
#include "isolith/canvas/canvas.h"
#include "isolith/canvas/dib_section.h"

namespace {

struct DrawInput {
    std::int32_t pixels[4];  // reference pixels x1, y1, x2, y2
    double world[4];         // their world points
    double limits[4];        // canvas limits
    std::uint8_t imageWidth, imageHeight, surfaceWidth, surfaceHeight;
    std::uint8_t keepAspect, bitsPerPixel;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DrawInput in;
    if (size < sizeof in) return 0;
    std::memcpy(&in, data, sizeof in);
    const int width = 1 + in.imageWidth % 48, height = 1 + in.imageHeight % 48;
    isolith::GBitmap image;
    if (!image.Create(width, height, in.bitsPerPixel % 2 ? 8 : 32)) return 0;
    if (image.BitsPerPixel() == 8) {
        const std::uint8_t grey[3] = {0, 128, 255};
        image.MakePalette(3, grey);
    }
    image.SetLocate({in.pixels[0], in.pixels[1]}, {in.pixels[2], in.pixels[3]}, {in.world[0], in.world[1]},
                    {in.world[2], in.world[3]});
    const int surfaceWidth = 1 + in.surfaceWidth % 64, surfaceHeight = 1 + in.surfaceHeight % 64;
    const isolith::GDibSectionPtr surface = isolith::CreateDibSection(nullptr, surfaceWidth, surfaceHeight, 32);
    isolith::GCanvas canvas;
    canvas.SetHDC(surface->context);
    canvas.SetSize(surfaceWidth, surfaceHeight);
    canvas.SetXYRate(in.keepAspect % 2);
    canvas.SetLimits(in.limits[0], in.limits[1], in.limits[2], in.limits[3]);
    image.Draw(canvas);
    return 0;
}

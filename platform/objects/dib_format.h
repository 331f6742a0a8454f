// Device-independent bitmaps described by a caller's BITMAPINFO: checking
// the header, the colour table (colours, or indices into the context's
// palette) and viewing the caller's pixels through the pixel format.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi.h"
#include "platform/objects/objects.h"
#include "platform/pixels/pixel_view.h"

namespace gdi {
namespace detail {

struct DibFormat {
    int width = 0;
    int height = 0;  // rows, positive
    bool bottomUp = true;
    int bpp = 0;
    DWORD masks[3] = {0, 0, 0};
    std::vector<RGBQUAD> table;
    std::int64_t stride = 0;
    std::int64_t imageBytes = 0;

    PixelView view(const void* bits) const;
};

// Fails for headers we cannot describe: unknown depth or compression, a
// size beyond the DIB limits, or DIB_PAL_COLORS without a context.
bool parseDib(const BITMAPINFO* info, UINT usage, const DCObject* dc, DibFormat& out);

// The twenty static colours of the default palette (red, green, blue).
extern const BYTE kStaticColors[20][3];

// The colour table given to a palette format that has none of its own: the
// two monochrome colours, the sixteen standard colours, or a colour cube
// framed by the static colours.
std::vector<RGBQUAD> defaultTable(int bpp);

}  // namespace detail
}  // namespace gdi

#include "isolith/colorscale/color_ramp.h"

namespace isolith {

namespace {

int ByteAt(gdi::COLORREF color, int position) {
    return static_cast<int>((color >> (8 * position)) & 0xFFu);
}

}  // namespace

void FillColorRamp(gdi::COLORREF minimum, gdi::COLORREF maximum, int count, gdi::COLORREF* table) {
    const int n = count > 0 ? count - 1 : -1;  // no entries, and no overflow at INT_MIN
    const double factor = n > 0 ? 1.0 / n : 0.0;
    // The step per entry is taken once in double and then multiplied by the
    // entry number; that order decides the bytes (k * d / n would round
    // differently), so it is kept as it is.
    double step[4];
    for (int b = 0; b < 4; ++b) step[b] = (ByteAt(maximum, b) - ByteAt(minimum, b)) * factor;
    for (int k = 0; k <= n; ++k) {
        gdi::COLORREF color = 0;
        for (int b = 0; b < 4; ++b) {
            // The value lies within 0 ... 255 up to rounding, so the
            // truncation is in range; the mask keeps it to one byte.
            const int value = static_cast<int>(k * step[b] + ByteAt(minimum, b));
            color |= (static_cast<gdi::COLORREF>(value) & 0xFFu) << (8 * b);
        }
        table[k] = color;
    }
}

}  // namespace isolith

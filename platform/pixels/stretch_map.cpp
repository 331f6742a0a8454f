/*
 * Works out, for each destination pixel along one axis, which source pixels feed it. mapAxis
 * computes positions along the source extent with exact integer arithmetic, clips them to the real
 * source and only then converts them to coordinates. Both extents need a positive size, as
 * Extent::of gives for any nonzero one.
 */
#include "platform/pixels/stretch_map.h"

#include <algorithm>

namespace gdi {
namespace detail {
namespace {

// Products of two 64-bit sizes can need more than 64 bits.
__extension__ typedef __int128 Wide;

// floor(a / b) for b > 0.
std::int64_t floorDiv(Wide a, Wide b) {
    Wide q = a / b;
    // Division truncates towards zero, so an inexact negative quotient is one too high: -1 / 4
    // must give -1.
    if (a % b != 0 && a < 0) --q;
    return static_cast<std::int64_t>(q);
}

}  // namespace

std::vector<AxisPixel> mapAxis(const Extent& dest, const Extent& source, int sourceLimit, std::int64_t from,
                               std::int64_t to, AxisKind kind) {
    const Wide d = dest.size, s = source.size;
    // Positions t along the source extent, in the order its pixels are read,
    // that lie within the source.
    const auto at = [&](std::int64_t t) {
        return source.mirrored ? source.origin + source.size - 1 - t : source.origin + t;
    };
    std::int64_t validLow = source.mirrored ? source.origin + source.size - sourceLimit : -source.origin;
    std::int64_t validHigh = source.mirrored ? source.origin + source.size - 1 : sourceLimit - 1 - source.origin;
    validLow = std::max<std::int64_t>(validLow, 0);
    validHigh = std::min<std::int64_t>(validHigh, source.size - 1);
    std::vector<AxisPixel> out(static_cast<std::size_t>(std::max<std::int64_t>(to - from, 0)));
    for (std::int64_t p = from; p < to; ++p) {
        const std::int64_t j = p - dest.origin;
        // Results stay in ascending destination order; mirroring only counts k from the other end.
        const Wide k = dest.mirrored ? dest.size - 1 - j : j;
        std::int64_t low, high;
        if (d >= s) {
            // The - 1 sends a centre on a border to the lower pixel: 2 source pixels over 3 give
            // 0, 0, 1.
            low = high = floorDiv((2 * k + 1) * s - 1, 2 * d);
        } else {
            // Source pixel t belongs here when its centre lies above k and at most at k + 1: 3
            // pixels into 2 give the spans 0..1 and 2..2.
            high = floorDiv((2 * k + 2) * s - d, 2 * d);
            low = k == 0 ? 0 : floorDiv(2 * k * s - d, 2 * d) + 1;
        }
        low = std::max(low, validLow);
        high = std::min(high, validHigh);
        AxisPixel& pixel = out[static_cast<std::size_t>(p - from)];
        if (low > high) {
            // low above high makes a loop over the span run zero times.
            pixel = AxisPixel{-1, 0, -1};
            continue;
        }
        const int first = static_cast<int>(at(low)), last = static_cast<int>(at(high));
        // A mirrored source is read downwards, so first can exceed last and the span needs
        // sorting.
        pixel = AxisPixel{kind == AxisKind::Rows ? first : last, std::min(first, last), std::max(first, last)};
    }
    return out;
}

}  // namespace detail
}  // namespace gdi

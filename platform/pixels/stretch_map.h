// Which source pixels a stretched transfer takes for each destination pixel,
// along one axis. Enlarging (or copying) takes the source pixel under the
// destination pixel's centre, a centre on a border taking the lower one.
// Shrinking gives each source pixel to the destination pixel that its centre
// falls in (a centre on a border to the lower one); of the source pixels of
// one destination pixel, columns keep the last and rows the first, and the
// AND and OR modes fold all of them.
#pragma once

#include <cstdint>
#include <vector>

namespace gdi {
namespace detail {

// A rectangle side as the blit functions take it: an origin and a signed
// size. A negative size runs back from the origin, the origin pixel included
// ((origin + size, origin]), and mirrors that side.
struct Extent {
    std::int64_t origin;
    std::int64_t size;  // positive after normalising
    bool mirrored;

    static Extent of(std::int64_t origin, std::int64_t size) {
        if (size < 0) return Extent{origin + size + 1, -size, true};
        return Extent{origin, size, false};
    }
};

// The source pixels of one destination pixel: the one sampled and the span
// [low, high] of all of them, in source coordinates within the source; pick
// is -1 when none lies within it.
struct AxisPixel {
    int pick;
    int low;
    int high;
};

enum class AxisKind { Columns, Rows };

// Entry k describes destination pixel from + k, for from + k in [from, to),
// which must lie within dest. sourceLimit is the source's pixel count along
// the axis.
std::vector<AxisPixel> mapAxis(const Extent& dest, const Extent& source, int sourceLimit, std::int64_t from,
                               std::int64_t to, AxisKind kind);

}  // namespace detail
}  // namespace gdi

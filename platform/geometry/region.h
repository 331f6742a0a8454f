// A region: a set of pixels stored as horizontal bands, each band a run of
// rows [top, bottom) sharing one sorted list of disjoint column intervals
// [x0, x1). Bands are sorted, disjoint and never empty; two touching bands
// never hold the same intervals (they are merged), so equal regions have
// equal representations.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/gdi.h"

namespace gdi {
namespace detail {

// A 64-bit coordinate brought into the int range: far-away geometry keeps
// its extent clipped to the range instead of wrapping.
inline int clampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

class Region {
public:
    struct Band {
        int top;
        int bottom;
        std::uint32_t first;  // index into the interval ends
        std::uint32_t count;  // number of interval ends (twice the intervals)
    };

    // Builds a region from rows or bands given in increasing order.
    class Builder {
    public:
        // ends: sorted interval ends x0, x1, x0, x1 ...; touching or overlapping
        // neighbours are merged.
        void addBand(int top, int bottom, const int* ends, std::size_t count);
        Region finish();

    private:
        std::vector<Band> bands_;
        std::vector<int> ends_;
        std::vector<int> scratch_;
    };

    Region() = default;
    // The rectangle between two corners in any order, clamped to the int range.
    static Region rect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    static Region combine(const Region& a, const Region& b, int mode);

    bool empty() const { return bands_.empty(); }
    RECT box() const;  // all zero when empty
    int complexity() const;
    bool contains(int x, int y) const;
    void offset(int dx, int dy);
    bool operator==(const Region& other) const;

    const std::vector<Band>& bands() const { return bands_; }
    const int* ends(const Band& band) const { return ends_.data() + band.first; }
    // Index of the band holding row y, or -1; hint is the index found last,
    // which makes row-by-row queries constant time.
    int bandAt(int y, int hint) const;

private:
    std::vector<Band> bands_;
    std::vector<int> ends_;
};

}  // namespace detail
}  // namespace gdi

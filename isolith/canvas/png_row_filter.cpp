#include "isolith/canvas/png_row_filter.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace isolith {

namespace {

constexpr std::size_t kPixelBytes = 3;

enum FilterType : unsigned char { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// A filtered byte's distance from zero when read as a signed byte.
inline std::size_t Magnitude(unsigned char v) {
    return v < 128 ? v : 256u - v;
}

inline unsigned char PaethPredictor(int left, int above, int aboveLeft) {
    const int pa = std::abs(above - aboveLeft);
    const int pb = std::abs(left - aboveLeft);
    const int pc = std::abs(above + left - 2 * aboveLeft);
    if (pa <= pb && pa <= pc) return static_cast<unsigned char>(left);
    return static_cast<unsigned char>(pb <= pc ? above : aboveLeft);
}

// Fills out[1 ..] with row minus its prediction and returns the sum of
// magnitudes, or any sum above limit once it is known to be above it: such
// a filter cannot win. The first pixel has no left neighbour, so it has a
// predictor of its own (first) beside the one of the rest (rest); the sum is
// checked against the limit only between blocks, so that the loop inside a
// block has no exit and compiles to vector code.
template <class First, class Rest>
std::size_t Trial(const unsigned char* row, std::size_t bytes, std::size_t limit, unsigned char* out, First first,
                  Rest rest) {
    constexpr std::size_t kBlock = 256;
    std::size_t sum = 0;
    for (std::size_t i = 0; i < kPixelBytes; ++i) {
        const auto v = static_cast<unsigned char>(row[i] - first(i));
        out[i + 1] = v;
        sum += Magnitude(v);
    }
    for (std::size_t begin = kPixelBytes; begin < bytes && sum <= limit; begin += kBlock) {
        const std::size_t end = bytes - begin < kBlock ? bytes : begin + kBlock;
        // A block's sum is at most 256 * 128: narrow lanes hold it.
        unsigned blockSum = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const auto v = static_cast<unsigned char>(row[i] - rest(i));
            out[i + 1] = v;
            blockSum += v < 128 ? v : 256u - v;
        }
        sum += blockSum;
    }
    return sum;
}

}  // namespace

PngRowFilter::PngRowFilter(int width, int height)
    : rowBytes_(static_cast<std::size_t>(width) * kPixelBytes),
      useLeft_(width > 1),
      useAbove_(height > 1),
      best_(rowBytes_ + 1),
      trial_(rowBytes_ + 1) {}

void PngRowFilter::Filter(const unsigned char* row, const unsigned char* above, unsigned char* out) {
    const std::size_t n = rowBytes_;
    out[0] = kNone;
    std::memcpy(out + 1, row, n);
    if (!useLeft_ && !useAbove_) return;

    std::size_t least = 0;
    for (std::size_t i = 0; i < n; ++i) least += Magnitude(row[i]);
    FilterType chosen = kNone;
    auto tryFilter = [&](FilterType type, auto first, auto rest) {
        const std::size_t sum = Trial(row, n, least, trial_.data(), first, rest);
        if (sum < least) {
            least = sum;
            chosen = type;
            std::swap(best_, trial_);
        }
    };
    const auto zero = [](std::size_t) { return 0; };
    const auto left = [row](std::size_t i) { return row[i - kPixelBytes]; };
    const auto up = [above](std::size_t i) { return above[i]; };
    if (useLeft_) tryFilter(kSub, zero, left);
    if (useAbove_) tryFilter(kUp, up, up);
    if (useLeft_ && useAbove_) {
        tryFilter(
            kAverage, [above](std::size_t i) { return above[i] >> 1; },
            [row, above](std::size_t i) { return (row[i - kPixelBytes] + above[i]) >> 1; });
        // Without a left neighbour the Paeth predictor is the byte above.
        tryFilter(kPaeth, up, [row, above](std::size_t i) {
            return PaethPredictor(row[i - kPixelBytes], above[i], above[i - kPixelBytes]);
        });
    }
    if (chosen == kNone) return;
    out[0] = chosen;
    std::memcpy(out + 1, best_.data() + 1, n);
}

}  // namespace isolith

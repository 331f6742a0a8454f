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

// Fills out[1 ..] with row minus predict(i) and returns the sum of
// magnitudes, or any sum above limit as soon as it is known to be above it:
// such a filter cannot win.
template <class Predict>
std::size_t Trial(const unsigned char* row, std::size_t bytes, std::size_t limit, unsigned char* out, Predict predict) {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        const auto v = static_cast<unsigned char>(row[i] - predict(i));
        out[i + 1] = v;
        sum += Magnitude(v);
        if (sum > limit) break;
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
    auto tryFilter = [&](FilterType type, auto predict) {
        const std::size_t sum = Trial(row, n, least, trial_.data(), predict);
        if (sum < least) {
            least = sum;
            chosen = type;
            std::swap(best_, trial_);
        }
    };
    const auto left = [row](std::size_t i) { return i < kPixelBytes ? 0 : row[i - kPixelBytes]; };
    const auto aboveLeft = [above](std::size_t i) { return i < kPixelBytes ? 0 : above[i - kPixelBytes]; };
    if (useLeft_) tryFilter(kSub, left);
    if (useAbove_) tryFilter(kUp, [above](std::size_t i) { return above[i]; });
    if (useLeft_ && useAbove_) {
        tryFilter(kAverage, [&](std::size_t i) { return (left(i) + above[i]) >> 1; });
        tryFilter(kPaeth, [&](std::size_t i) { return PaethPredictor(left(i), above[i], aboveLeft(i)); });
    }
    if (chosen == kNone) return;
    out[0] = chosen;
    std::memcpy(out + 1, best_.data() + 1, n);
}

}  // namespace isolith

#include "isolith/bitmap/bitmap_location.h"

#include <cstdint>

namespace isolith {

namespace {

// Pixel differences are taken in 64 bits: reference pixels may lie anywhere
// in the int range, and their difference need not fit in an int.
double PixelDifference(int a, int b) {
    return static_cast<double>(std::int64_t{a} - std::int64_t{b});
}

double InverseOrZero(double scale) {
    return scale == 0.0 ? 0.0 : 1.0 / scale;
}

// Truncate a real pixel position within 0 ... limit; NaN goes to 0. Clamped
// first, so the conversion to int is always in range.
int ClampedPixel(double position, int limit) {
    if (!(position > 0.0)) return 0;
    if (position >= static_cast<double>(limit)) return limit;
    return static_cast<int>(position);
}

}  // namespace

void GBitmapLocation::SetDefault(int width, int height) {
    Set({0, 0}, {width, height}, {0.0, static_cast<double>(height)}, {static_cast<double>(width), 0.0});
}

void GBitmapLocation::Set(ImagePixel p1, ImagePixel p2, WorldPoint w1, WorldPoint w2) {
    p1_ = p1;
    p2_ = p2;
    w1_ = w1;
    w2_ = w2;
    ComputeScales();
}

// An axis whose two reference pixels coincide borrows the other axis's scale,
// and 1.0 when both coincide, so the scales are always defined.
void GBitmapLocation::ComputeScales() {
    if (p2_.x != p1_.x) {
        worldPerPixelX_ = (w2_.x - w1_.x) / PixelDifference(p2_.x, p1_.x);
        worldPerPixelY_ = p2_.y != p1_.y ? (w2_.y - w1_.y) / PixelDifference(p2_.y, p1_.y) : worldPerPixelX_;
    } else if (p2_.y != p1_.y) {
        worldPerPixelY_ = (w2_.y - w1_.y) / PixelDifference(p2_.y, p1_.y);
        worldPerPixelX_ = worldPerPixelY_;
    } else {
        worldPerPixelX_ = 1.0;
        worldPerPixelY_ = 1.0;
    }
    pixelsPerWorldX_ = InverseOrZero(worldPerPixelX_);
    pixelsPerWorldY_ = InverseOrZero(worldPerPixelY_);
}

WorldPoint GBitmapLocation::PixelToWorld(int px, int py) const {
    return {PixelDifference(px, p1_.x) * worldPerPixelX_ + w1_.x, PixelDifference(py, p1_.y) * worldPerPixelY_ + w1_.y};
}

ImagePixel GBitmapLocation::WorldToPixel(WorldPoint w, int width, int height) const {
    return {ClampedPixel((w.x - w1_.x) * pixelsPerWorldX_ + p1_.x + 0.5, width),
            ClampedPixel((w.y - w1_.y) * pixelsPerWorldY_ + p1_.y + 0.5, height)};
}

}  // namespace isolith

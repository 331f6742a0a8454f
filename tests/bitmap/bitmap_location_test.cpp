/*
 * Checks the linear mapping between image pixels and world coordinates on a GBitmapLocation alone,
 * with no image loaded. Each test sets its own location, from an image size or from two pixel and
 * world reference pairs, then reads the scales and converts points. WorldToPixel is handed the
 * image size on every call because it clamps its result to it.
 */
#include "isolith/bitmap/bitmap_location.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace isolith {
namespace {

TEST(BitmapLocation, DefaultPutsTheLowerLeftCornerAtTheOriginWithYUp) {
    GBitmapLocation location;
    location.SetDefault(100, 50);
    EXPECT_EQ(location.WorldPerPixelX(), 1.0);
    EXPECT_EQ(location.WorldPerPixelY(), -1.0);
    const WorldPoint topLeft = location.PixelToWorld(0, 0);
    EXPECT_EQ(topLeft.x, 0.0);
    EXPECT_EQ(topLeft.y, 50.0);
    // The last row maps to y = 1, not 0: row r lies at 50 - r, so the world origin is at row 50,
    // one past the last.
    const WorldPoint lastPixel = location.PixelToWorld(99, 49);
    EXPECT_EQ(lastPixel.x, 99.0);
    EXPECT_EQ(lastPixel.y, 1.0);
}

TEST(BitmapLocation, ReferencePairGivesScalesAndConversions) {
    GBitmapLocation location;
    // The scale is world difference over pixel difference: (30 - 10) / 200 = 0.1 and (10 - 20) /
    // 100 = -0.1. World (20, 15) then gives pixel 10 / 0.1 = 100 and -5 / -0.1 = 50.
    location.Set({0, 0}, {200, 100}, {10.0, 20.0}, {30.0, 10.0});
    EXPECT_DOUBLE_EQ(location.WorldPerPixelX(), 0.1);
    EXPECT_DOUBLE_EQ(location.WorldPerPixelY(), -0.1);
    EXPECT_DOUBLE_EQ(location.PixelsPerWorldX(), 10.0);
    const ImagePixel p = location.WorldToPixel({20.0, 15.0}, 200, 100);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 50);
}

TEST(BitmapLocation, CoincidentReferencePixelsBorrowTheOtherScale) {
    const struct {
        ImagePixel p1, p2;
        WorldPoint w1, w2;
        double sx, sy;
    } cases[] = {
        {{5, 5}, {5, 5}, {0.0, 0.0}, {7.0, 9.0}, 1.0, 1.0},    // both axes coincide
        {{5, 0}, {5, 10}, {0.0, 0.0}, {3.0, 20.0}, 2.0, 2.0},  // x coincides: sx = sy
        {{0, 5}, {10, 5}, {0.0, 0.0}, {30.0, 1.0}, 3.0, 3.0},  // y coincides: sy = sx
        {{0, 0}, {10, 10}, {4.0, 4.0}, {4.0, 4.0}, 0.0, 0.0},  // zero scales
    };
    // A pixel difference of zero cannot be divided by, so that axis takes the other one's scale
    // and its world difference is ignored: in the second case sx is 20 / 10 = 2 although the x
    // values differ by 3. With both axes coincident the scale is 1. Coincident world points are a
    // different matter and keep their scale of 0.
    for (const auto& c : cases) {
        GBitmapLocation location;
        location.Set(c.p1, c.p2, c.w1, c.w2);
        EXPECT_EQ(location.WorldPerPixelX(), c.sx);
        EXPECT_EQ(location.WorldPerPixelY(), c.sy);
    }
}

TEST(BitmapLocation, ZeroScaleMapsEveryWorldPointToTheReferencePixel) {
    GBitmapLocation location;
    location.Set({3, 4}, {10, 10}, {4.0, 4.0}, {4.0, 4.0});
    // The inverse of a zero scale is reported as 0 rather than infinity, so any world distance
    // times it is 0 and WorldToPixel ends at the first reference pixel.
    EXPECT_EQ(location.PixelsPerWorldX(), 0.0);
    EXPECT_EQ(location.PixelsPerWorldY(), 0.0);
    for (double w : {-1e9, 0.0, 4.0, 1e9}) {
        const ImagePixel p = location.WorldToPixel({w, w}, 20, 20);
        EXPECT_EQ(p.x, 3);
        EXPECT_EQ(p.y, 4);
    }
}

TEST(BitmapLocation, WorldToPixelRoundsAndClampsToTheImageIncludingItsFarEdge) {
    GBitmapLocation location;
    location.SetDefault(100, 50);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        WorldPoint w;
        int px, py;
    } cases[] = {
        {{10.4, 40.0}, 10, 10},  {{10.5, 39.5}, 11, 11},     {{-0.4, 50.4}, 0, 0}, {{-5.0, 80.0}, 0, 0},
        {{100.0, 0.0}, 100, 50}, {{1e300, -1e300}, 100, 50}, {{nan, nan}, 0, 0},
    };
    // World y 39.5 lies at row 50 - 39.5 = 10.5 and rounds up to 11. The upper bound is the image
    // size itself, so 100 and 50 are valid results although the last pixel is (99, 49); a caller
    // must not index with them unchecked. NaN becomes 0.
    for (const auto& c : cases) {
        const ImagePixel p = location.WorldToPixel(c.w, 100, 50);
        EXPECT_EQ(p.x, c.px) << c.w.x;
        EXPECT_EQ(p.y, c.py) << c.w.y;
    }
}

// Reference pixels at the ends of the int range: their difference does not
// fit in an int and must not overflow (this runs under the sanitizers too).
TEST(BitmapLocation, ReferencePixelsAtTheEndsOfTheIntRange) {
    GBitmapLocation location;
    location.Set({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {0.0, 0.0}, {4294967295.0, -4294967295.0});
    EXPECT_DOUBLE_EQ(location.WorldPerPixelX(), 1.0);
    EXPECT_DOUBLE_EQ(location.WorldPerPixelY(), -1.0);
    const WorldPoint w = location.PixelToWorld(INT_MAX, 0);
    EXPECT_DOUBLE_EQ(w.x, 4294967295.0);
    EXPECT_DOUBLE_EQ(w.y, -2147483648.0);
    // Both axes give INT_MIN + 2147483648 = 0.
    const ImagePixel p = location.WorldToPixel({2147483648.0, -2147483648.0}, 100, 50);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

}  // namespace
}  // namespace isolith

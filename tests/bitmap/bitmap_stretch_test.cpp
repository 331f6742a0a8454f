#include "isolith/bitmap/bitmap_stretch.h"

#include <climits>

#include <gtest/gtest.h>

namespace isolith {
namespace {

void ExpectBlit(const StretchArgs& a, const StretchArgs& e) {
    EXPECT_EQ(a.destX, e.destX);
    EXPECT_EQ(a.destY, e.destY);
    EXPECT_EQ(a.destWidth, e.destWidth);
    EXPECT_EQ(a.destHeight, e.destHeight);
    EXPECT_EQ(a.sourceX, e.sourceX);
    EXPECT_EQ(a.sourceRow, e.sourceRow);
    EXPECT_EQ(a.sourceWidth, e.sourceWidth);
    EXPECT_EQ(a.sourceHeight, e.sourceHeight);
}

TEST(BitmapStretch, TableOfParts) {
    const struct {
        const char* what;
        StretchVariant variant;
        CanvasPixelRect dest;
        ImagePixel source0, source1;
        int imageHeight;
        StretchArgs expected;
    } cases[] = {
        // 100 x 50 image magnified 4 times: a border source pixel is dropped
        // on each side and the destination moves in by two pixels.
        {"wide, 4:1", StretchVariant::Wide, {0, 0, 396, 196}, {0, 0}, {99, 49}, 50, {2, 2, 394, 194, 1, 1, 98, 48}},
        // The same image at 1:1: the whole image.
        {"wide, 1:1", StretchVariant::Wide, {0, 0, 99, 49}, {0, 0}, {99, 49}, 50, {0, 0, 100, 50, 0, 0, 100, 50}},
        // A 50 x 100 image at 1:1: one border pixel left out all round.
        {"tall, 1:1", StretchVariant::Tall, {0, 0, 49, 99}, {0, 0}, {49, 99}, 100, {1, 1, 49, 99, 1, 1, 48, 98}},
        // Twice magnified: half a span of 1 pixel, nothing dropped.
        {"wide, 2:1",
         StretchVariant::Wide,
         {10, 20, 209, 119},
         {0, 0},
         {99, 49},
         50,
         {10, 20, 200, 100, 0, 0, 100, 50}},
        // Tall at 4:1 drops two pixels from each side.
        {"tall, 4:1", StretchVariant::Tall, {0, 0, 39, 79}, {0, 0}, {9, 19}, 20, {4, 4, 32, 72, 2, 2, 6, 16}},
        // A middle part of the image; source rows count from the bottom.
        {"wide, part", StretchVariant::Wide, {0, 0, 99, 49}, {20, 10}, {69, 29}, 50, {0, 0, 100, 50, 20, 20, 50, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectBlit(StretchImagePart(c.variant, c.dest, c.source0, c.source1, c.imageHeight), c.expected);
    }
}

// Trimming a source of one or two pixels would leave a source width of 0 or
// -1: nothing, or the wrong pixels, would be drawn. Such a part is kept.
TEST(BitmapStretch, PartsOfOneOrTwoPixelsAreNotTrimmedAway) {
    ExpectBlit(StretchImagePart(StretchVariant::Tall, {0, 0, 9, 9}, {0, 0}, {0, 0}, 1), {0, 0, 10, 10, 0, 0, 1, 1});
    ExpectBlit(StretchImagePart(StretchVariant::Wide, {0, 0, 19, 19}, {3, 4}, {4, 5}, 8), {0, 0, 20, 20, 3, 2, 2, 2});
    // Three pixels magnified 10 times: trimmed once to the middle pixel.
    ExpectBlit(StretchImagePart(StretchVariant::Tall, {0, 0, 29, 29}, {0, 0}, {2, 2}, 3), {5, 5, 20, 20, 1, 1, 1, 1});
}

// Destination corners at the ends of the int range: the sizes are taken in
// 64 bits and saturate at the blit instead of overflowing.
TEST(BitmapStretch, DestinationAcrossTheWholeIntRange) {
    const StretchArgs a =
        StretchImagePart(StretchVariant::Wide, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0}, {9, 9}, 10);
    EXPECT_EQ(a.destWidth, INT_MAX);
    EXPECT_EQ(a.destHeight, INT_MAX);
    EXPECT_EQ(a.sourceWidth, 8);
    EXPECT_EQ(a.sourceHeight, 8);
    EXPECT_GT(a.destX, INT_MIN);
}

}  // namespace
}  // namespace isolith

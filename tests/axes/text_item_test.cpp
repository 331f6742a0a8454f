/*
 * Checks the parts that axis texts are built from: the corner at which a text of known size is
 * placed around an anchor, the text an item holds, and how an item's bounds widen a caller's
 * rectangle. None of it needs a canvas or a font, since sizes are passed in as plain numbers.
 */
#include "isolith/axes/text_item.h"

#include <gtest/gtest.h>

#include <climits>

namespace isolith {
namespace {

struct PlacementCase {
    TextPlacement placement;
    int x, y, w, h;
    int left, top;
};

TEST(PlaceText, SixPlacementsAroundTheAnchor) {
    // Halves are cut to whole pixels: centring a width of 7 on 10 gives 10 - 3 = 7. Upward text
    // swaps its extents, so 40 by 16 left of (100, 50) starts at 100 - 16 = 84 and 50 + 20 = 70.
    const PlacementCase cases[] = {
        {TextPlacement::kCenteredBelow, 10, 20, 7, 12, 7, 20},
        {TextPlacement::kCenteredAbove, 10, 20, 7, 12, 7, 8},
        {TextPlacement::kLeftOf, 100, 50, 30, 16, 70, 42},
        {TextPlacement::kRightOf, 100, 50, 30, 16, 100, 42},
        {TextPlacement::kUpwardLeftOf, 100, 50, 40, 16, 84, 70},
        {TextPlacement::kUpwardRightOf, 100, 50, 40, 16, 100, 70},
    };
    for (const PlacementCase& c : cases) {
        const PixelPoint p = PlaceText(c.placement, c.x, c.y, c.w, c.h);
        EXPECT_EQ(p.x, c.left) << static_cast<int>(c.placement);
        EXPECT_EQ(p.y, c.top) << static_cast<int>(c.placement);
    }
}

TEST(PlaceText, AnchorsAtTheEndsOfTheIntRangeSaturate) {
    // Plain int arithmetic would overflow here, which C++ leaves undefined.
    EXPECT_EQ(PlaceText(TextPlacement::kLeftOf, INT_MIN, 0, 30, 16).x, INT_MIN);
    EXPECT_EQ(PlaceText(TextPlacement::kCenteredAbove, 0, INT_MIN, 7, 12).y, INT_MIN);
    EXPECT_EQ(PlaceText(TextPlacement::kUpwardRightOf, 0, INT_MAX, 40, 16).y, INT_MAX);
}

TEST(GText, TextIsOwnedOrNone) {
    GText text;
    EXPECT_FALSE(text.text);
    EXPECT_EQ(text.Length(), 0);
    char buffer[] = "12.5";
    text.SetText(buffer);
    // Changing the caller's buffer afterwards shows that the item holds its own copy.
    buffer[0] = 'x';
    EXPECT_EQ(*text.text, "12.5");
    EXPECT_EQ(text.Length(), 4);
    text.SetText(nullptr);
    EXPECT_FALSE(text.text);
}

TEST(G2D, ExtendBoundsWidensOnlyWhereTheItemReachesFurther) {
    G2D item;
    item.bounds.Set(0, 0, 10, 5);
    double xMin = -1, yMin = 1, xMax = 20, yMax = 4;
    item.ExtendBounds(xMin, yMin, xMax, yMax);
    EXPECT_EQ(xMin, -1);
    EXPECT_EQ(yMin, 0);
    EXPECT_EQ(xMax, 20);
    EXPECT_EQ(yMax, 5);
    // A rectangle that already holds the item stays as it is.
    item.ExtendBounds(xMin, yMin, xMax, yMax);
    EXPECT_EQ(xMin, -1);
    EXPECT_EQ(yMin, 0);
    EXPECT_EQ(xMax, 20);
    EXPECT_EQ(yMax, 5);
}

}  // namespace
}  // namespace isolith

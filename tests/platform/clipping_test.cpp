/*
 * Checks GDI regions both as clips and as shapes in their own right. The clipping tests select a
 * region into a surface's context, paint black across the white surface and see which pixels
 * changed. The region tests need no surface for most checks: they build shapes, combine or move
 * them, and query the box, single points or equality. Selecting a region copies it, so a test
 * still owns the handles it creates and deletes them itself.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/surface_fixture.h"

namespace gdi_test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Left and top belong to the rectangle, right and bottom do not: {4, 3, 12, 9} holds columns 4 to
// 11 and rows 3 to 8, 48 pixels.
bool insideRect(int x, int y, const RECT& r) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Every painting operation, each covering the whole 16 x 12 surface or
// crossing it.
void paintEverything(const Surface32& s) {
    PatBlt(s.dc(), 0, 0, 16, 12, BLACKNESS);
}

TEST(Clipping, RectangleLimitsEveryOperation) {
    const RECT clip{4, 3, 12, 9};
    struct Case {
        const char* name;
        void (*paint)(const Surface32&);
    };
    const Case cases[] = {
        {"PatBlt", paintEverything},
        {"Polygon",
         [](const Surface32& s) {
             SelectObject(s.dc(), GetStockObject(BLACK_BRUSH));
             // The corners lie well off the surface, so the fill alone covers it and the outline
             // stays out of view.
             const POINT all[] = {{-5, -5}, {30, -5}, {30, 30}, {-5, 30}};
             Polygon(s.dc(), all, 4);
         }},
        {"wide lines",
         [](const Surface32& s) {
             // A width of 30 centred on row 6 reaches past both the top and the bottom of the 12
             // rows.
             Selected pen(s.dc(), CreatePen(PS_SOLID, 30, kBlack));
             MoveToEx(s.dc(), 0, 6, nullptr);
             LineTo(s.dc(), 16, 6);
         }},
        {"BitBlt",
         [](const Surface32& s) {
             Surface32 black(16, 12, 0);
             BitBlt(s.dc(), 0, 0, 16, 12, black.dc(), 0, 0, SRCCOPY);
         }},
        {"StretchDIBits",
         [](const Surface32& s) {
             std::uint32_t pixel = 0;
             BITMAPINFO info{};
             info.bmiHeader = BITMAPINFOHEADER{40, 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
             StretchDIBits(s.dc(), 0, 0, 16, 12, 0, 0, 1, 1, &pixel, &info, DIB_RGB_COLORS, SRCCOPY);
         }},
        {"AlphaBlend",
         [](const Surface32& s) {
             // The fourth byte has to be 0xFF: with AC_SRC_ALPHA, black at alpha 0 would leave the
             // white unchanged and the case would paint nothing.
             Surface32 black(4, 4, 0xFF000000u);
             AlphaBlend(s.dc(), 0, 0, 16, 12, black.dc(), 0, 0, 4, 4, BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
         }},
        {"text",
         [](const Surface32& s) {
             // An opaque black background makes the character cells paint too, so the result
             // doesn't hinge on where the glyph strokes fall.
             SetBkMode(s.dc(), OPAQUE);
             SetBkColor(s.dc(), kBlack);
             TextOutA(s.dc(), -3, -2, "MMMMMMMM", 8);
         }},
    };
    for (const Case& c : cases) {
        Surface32 s(16, 12);
        HRGN region = CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
        ASSERT_EQ(SelectClipRgn(s.dc(), region), SIMPLEREGION);
        DeleteObject(region);  // the context keeps its own copy
        c.paint(s);
        int inside = 0;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                if (!insideRect(x, y, clip)) {
                    EXPECT_EQ(s.color(x, y), kWhite) << c.name << " painted outside at " << x << "," << y;
                } else {
                    inside += s.color(x, y) != kWhite;
                }
            }
        }
        // One changed pixel is enough, since an entry need not fill the clip. This catches an
        // operation that passes the outside check by painting nowhere.
        EXPECT_GT(inside, 0) << c.name << " painted nothing inside";
    }
}

// Crossing test at a pixel's sample point, its top left corner; also
// reports how close the point is to an edge, so that tests can skip
// ambiguous pixels.
bool cornerInside(const std::vector<POINT>& polygon, int px, int py, double& nearest) {
    // Follows a ray from the point towards positive x and flips the answer at each edge it
    // crosses. For (8, 6) in the rotated box below, the edge from (9, 1) to (14, 7) is crossed at
    // x = 13.17, while the one on the left, at 3.67, is behind the point: one flip, so inside.
    const double x = px, y = py;
    bool inside = false;
    nearest = 1e9;
    // j trails i and starts at the last vertex, which brings in the closing edge.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const double xi = polygon[i].x, yi = polygon[i].y, xj = polygon[j].x, yj = polygon[j].y;
        // Comparing with > on both ends counts a shared vertex for one of two edges that pass
        // through its row, and skips level edges, so yj - yi is never zero in the division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        const double dx = xj - xi, dy = yj - yi;
        // t is where the point projects onto the edge, 0 at vertex i and 1 at vertex j. Clamping
        // it makes the distance beyond an end run to the vertex, not to the extended line.
        const double t = std::fmax(0, std::fmin(1, ((x - xi) * dx + (y - yi) * dy) / (dx * dx + dy * dy)));
        nearest = std::fmin(nearest, std::hypot(x - xi - t * dx, y - yi - t * dy));
    }
    return inside;
}

TEST(Clipping, RectangleMinusRotatedBox) {
    const std::vector<POINT> box = {{9, 1}, {14, 7}, {7, 11}, {3, 5}};
    Surface32 s(16, 12);
    HRGN clip = CreateRectRgn(0, 0, 16, 12);
    HRGN hole = CreatePolygonRgn(box.data(), 4, ALTERNATE);
    // The destination may also be an operand: clip is read and then replaced by the difference.
    ASSERT_EQ(CombineRgn(clip, clip, hole, RGN_DIFF), COMPLEXREGION);
    SelectClipRgn(s.dc(), clip);
    paintEverything(s);
    int checked = 0;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            double nearest;
            const bool inHole = cornerInside(box, x, y, nearest);
            // A sample point on an edge could go either way, so it is left out.
            if (nearest < 1e-6) continue;
            EXPECT_EQ(s.color(x, y), inHole ? kWhite : kBlack) << x << "," << y;
            ++checked;
        }
    }
    // Of 192 pixels more than 150 must have been compared, so that skipping can't hollow out the
    // test.
    EXPECT_GT(checked, 150);
    EXPECT_FALSE(PtInRegion(clip, 8, 6));
    EXPECT_TRUE(PtInRegion(clip, 0, 0));
    DeleteObject(hole);
    DeleteObject(clip);
}

TEST(Clipping, NullRegionRemovesClippingAndCombinesWithExisting) {
    Surface32 s(16, 12);
    HRGN left = CreateRectRgn(0, 0, 8, 12);
    HRGN top = CreateRectRgn(0, 0, 16, 6);
    SelectClipRgn(s.dc(), left);
    // Columns below 8 and rows below 6 remain, a single 8 x 6 rectangle.
    ASSERT_EQ(ExtSelectClipRgn(s.dc(), top, RGN_AND), SIMPLEREGION);
    RECT box{};
    EXPECT_EQ(GetClipBox(s.dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 8);
    EXPECT_EQ(box.bottom, 6);
    paintEverything(s);
    EXPECT_EQ(s.count(kBlack), 8 * 6);
    EXPECT_EQ(ExtSelectClipRgn(s.dc(), nullptr, RGN_AND), ERROR);  // only a copy may remove
    EXPECT_EQ(SelectClipRgn(s.dc(), nullptr), SIMPLEREGION);
    // The second paint must reach the pixels the first one could not, which shows that the old
    // clip is gone.
    paintEverything(s);
    EXPECT_EQ(s.count(kBlack), 16 * 12);
    // Changing a region after selecting it changes nothing in the context.
    SelectClipRgn(s.dc(), left);
    // Had the context kept the handle, its clip would now lie off the surface.
    OffsetRgn(left, 100, 100);
    EXPECT_EQ(GetClipBox(s.dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    DeleteObject(left);
    DeleteObject(top);
}

TEST(Regions, CombineModes) {
    struct Case {
        int mode;
        int complexity;
        RECT box;
        // One point per part of the two squares: (2, 2) is in a alone, (7, 7) in both and (12, 12)
        // in b alone.
        bool at2_2, at7_7, at12_12;
    };
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, false, true, false},
        {RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, true, true, true},
        {RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, true, false, true},
        {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, true, false, false},
        {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, true, true, false},
    };
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    HRGN b = CreateRectRgn(5, 5, 15, 15);
    for (const Case& c : cases) {
        // CombineRgn writes into an existing region, so an empty one is made first.
        HRGN out = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.complexity) << c.mode;
        RECT box{};
        GetRgnBox(out, &box);
        // RECT is four LONGs without padding, so comparing bytes compares the four edges.
        EXPECT_EQ(std::memcmp(&box, &c.box, sizeof box), 0) << c.mode;
        EXPECT_EQ(PtInRegion(out, 2, 2) != 0, c.at2_2) << c.mode;
        EXPECT_EQ(PtInRegion(out, 7, 7) != 0, c.at7_7) << c.mode;
        EXPECT_EQ(PtInRegion(out, 12, 12) != 0, c.at12_12) << c.mode;
        DeleteObject(out);
    }
    // A region minus itself is empty; xor-ing it back restores it.
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(out, a, a, RGN_DIFF), NULLREGION);
    EXPECT_EQ(CombineRgn(out, out, a, RGN_XOR), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(out, a));
    EXPECT_EQ(CombineRgn(out, a, b, 99), ERROR);
    EXPECT_EQ(CombineRgn(out, a, nullptr, RGN_AND), ERROR);
    DeleteObject(out);
    DeleteObject(a);
    DeleteObject(b);
}

TEST(Regions, WindingAndAlternatePolygonRegions) {
    // Two overlapping squares drawn in the same direction: winding fills the
    // overlap, alternate leaves it out.
    const POINT points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}};
    // All ten points form one outline. The link from (0, 0) to (5, 5) is walked once each way and
    // cancels out. At (7, 7) the winding number is 2, which is inside, but two crossings are even,
    // which alternate treats as outside.
    HRGN winding = CreatePolygonRgn(points, 10, WINDING);
    HRGN alternate = CreatePolygonRgn(points, 10, ALTERNATE);
    EXPECT_TRUE(PtInRegion(winding, 7, 7));
    EXPECT_FALSE(PtInRegion(alternate, 7, 7));
    EXPECT_TRUE(PtInRegion(alternate, 2, 2));
    EXPECT_TRUE(PtInRegion(alternate, 12, 12));
    // Any mode other than WINDING fills by the alternate rule.
    for (int mode : {0, 3, 7, -1}) {
        HRGN other = CreatePolygonRgn(points, 10, mode);
        ASSERT_NE(other, nullptr) << mode;
        EXPECT_TRUE(EqualRgn(other, alternate)) << mode;
        DeleteObject(other);
    }
    DeleteObject(winding);
    DeleteObject(alternate);
}

TEST(Regions, TallPolygonRegionsKeepTheirExtentUntilTooTallToStore) {
    // 300000 rows of sloped edges are stored whole.
    const POINT tall[] = {{0, -150000}, {5, -150000}, {20, 150000}, {0, 150000}};
    HRGN region = CreatePolygonRgn(tall, 4, ALTERNATE);
    ASSERT_NE(region, nullptr);
    RECT box{};
    // The right edge moves from 5 to 20 on the way down, so rows differ in width and one rectangle
    // can't describe the region.
    EXPECT_EQ(GetRgnBox(region, &box), COMPLEXREGION);
    EXPECT_EQ(box.top, -150000);
    EXPECT_EQ(box.bottom, 150000);
    EXPECT_EQ(box.right, 20);
    EXPECT_TRUE(PtInRegion(region, 10, 149999));
    DeleteObject(region);
    // Within the coordinate range but a region of 2^27 rows: refused.
    constexpr LONG kFar = (1 << 26) - 1;
    const POINT huge[] = {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}};
    EXPECT_EQ(CreatePolygonRgn(huge, 3, ALTERNATE), nullptr);
}

TEST(Regions, FarAwayRectanglesKeepTheirExtent) {
    // The width, 2^32 - 1, doesn't fit in an int, so code that subtracts the edges as ints would
    // fail here.
    HRGN huge = CreateRectRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(PtInRegion(huge, 0, 0));
    EXPECT_EQ(OffsetRgn(huge, INT_MAX, INT_MAX), SIMPLEREGION);  // saturates, no wrap
    RECT box{};
    GetRgnBox(huge, &box);
    EXPECT_EQ(box.right, INT_MAX);
    // INT_MIN + INT_MAX is exactly -1, while the right edge is held at INT_MAX.
    EXPECT_GE(box.left, -1);
    Surface32 s(16, 12);
    HRGN all = CreateRectRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    SelectClipRgn(s.dc(), all);
    paintEverything(s);
    // A clip far larger than the surface must limit nothing: 192 pixels turn black.
    EXPECT_EQ(s.count(kBlack), 16 * 12);
    DeleteObject(all);
    DeleteObject(huge);
}

}  // namespace
}  // namespace gdi_test

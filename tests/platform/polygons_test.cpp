#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "platform/surface_fixture.h"

namespace gdi_test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Fills a polygon with a solid brush and no outline.
void fill(const Surface32& s, const std::vector<POINT>& points, COLORREF color, int mode) {
    SetPolyFillMode(s.dc(), mode);
    HGDIOBJ oldPen = SelectObject(s.dc(), GetStockObject(NULL_PEN));
    Selected brush(s.dc(), CreateSolidBrush(color));
    Polygon(s.dc(), points.data(), static_cast<int>(points.size()));
    SelectObject(s.dc(), oldPen);
}

// A pixel is painted when its top left corner is inside; corners on the
// left and top edges are inside, on the right and bottom edges outside.
TEST(Polygon, TriangleFillsPixelsWhoseTopLeftCornersAreInside) {
    const std::string expected = rows({".........", ".######..", ".#####...", ".####....", ".###.....", ".##......",
                                       ".#.......", ".........", "........."});
    for (int mode : {ALTERNATE, WINDING}) {
        for (bool reversed : {false, true}) {
            Surface32 s(9, 9);
            std::vector<POINT> triangle = {{1, 1}, {7, 1}, {1, 7}};
            if (reversed) triangle = {{1, 7}, {7, 1}, {1, 1}};
            fill(s, triangle, kRed, mode);
            EXPECT_EQ(s.map(kWhite), expected) << "mode " << mode << (reversed ? " reversed" : "");
        }
    }
}

TEST(Polygon, SelfIntersectingStarDependsOnFillMode) {
    std::vector<POINT> star;
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 4 * M_PI / 5;  // every second point of a pentagon
        star.push_back(POINT{static_cast<LONG>(std::lround(20 + 18 * std::cos(a))),
                             static_cast<LONG>(std::lround(20 + 18 * std::sin(a)))});
    }
    struct Case {
        int mode;
        COLORREF centre;
    };
    for (const Case c : {Case{ALTERNATE, kWhite}, Case{WINDING, kRed}}) {
        Surface32 s(40, 40);
        fill(s, star, kRed, c.mode);
        EXPECT_EQ(s.color(20, 21), c.centre) << "mode " << c.mode;
        EXPECT_EQ(s.color(20, 5), kRed) << "a point of the star";
        EXPECT_EQ(s.color(2, 2), kWhite);
    }
}

TEST(Polygon, SharedEdgeIsPaintedOnce) {
    const std::vector<POINT> left = {{0, 0}, {11, 0}, {4, 12}, {0, 12}};
    const std::vector<POINT> right = {{11, 0}, {16, 0}, {16, 12}, {4, 12}};
    for (int mode : {ALTERNATE, WINDING}) {
        Surface32 a(16, 12), b(16, 12);
        fill(a, left, kRed, mode);
        fill(b, right, kBlue, mode);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool inA = a.color(x, y) == kRed, inB = b.color(x, y) == kBlue;
                EXPECT_NE(inA, inB) << "pixel " << x << "," << y << " painted " << (inA ? "twice" : "never");
            }
        }
    }
}

TEST(Polygon, OutlineWithThePenAroundTheFill) {
    Surface32 s(8, 8);
    Selected brush(s.dc(), CreateSolidBrush(kRed));
    const POINT square[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}};
    ASSERT_TRUE(Polygon(s.dc(), square, 4));  // default pen: black
    EXPECT_EQ(s.map(kWhite),
              rows({"........", ".######.", ".######.", ".######.", ".######.", ".######.", ".######.", "........"}));
    EXPECT_EQ(s.color(1, 1), RGB(0, 0, 0));
    EXPECT_EQ(s.color(6, 6), RGB(0, 0, 0));
    EXPECT_EQ(s.color(3, 3), kRed);
    EXPECT_EQ(s.count(kRed), 16);
}

TEST(Rectangle, ExcludesRightAndBottomEdgesAndShrinksWithoutPen) {
    Surface32 s(8, 8);
    Selected brush(s.dc(), CreateSolidBrush(kRed));
    ASSERT_TRUE(Rectangle(s.dc(), 1, 1, 7, 7));
    EXPECT_EQ(s.count(RGB(0, 0, 0)), 20);  // border of 6 x 6
    EXPECT_EQ(s.count(kRed), 16);
    s.clear(0xFFFFFFFFu);
    SelectObject(s.dc(), GetStockObject(NULL_PEN));
    Rectangle(s.dc(), 1, 1, 7, 7);
    EXPECT_EQ(s.count(kRed), 25);
}

// Vertices at the edge of the coordinate range the platform supports
// (2^27 either way): the surface shows exactly the part of the polygon over
// it, the diagonal edge with integer precision.
TEST(Polygon, VerticesAtTheCoordinateLimitClipExactly) {
    constexpr LONG kFar = (1 << 27) - 1;
    Surface32 s(16, 12);
    fill(s, {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}}, kRed, ALTERNATE);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) EXPECT_EQ(s.color(x, y), x >= y ? kRed : kWhite) << x << "," << y;
    }
    s.clear(0xFFFFFFFFu);
    fill(s, {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}}, kRed, WINDING);
    EXPECT_EQ(s.count(kRed), 16 * 12);
}

// Beyond that range the platform leaves the pixels undefined; ours stay
// exact and nothing overflows.
TEST(Polygon, FarAwayVerticesClipWithoutOverflow) {
    Surface32 s(16, 12);
    fill(s, {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}}, kRed, ALTERNATE);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (x != y) {
                EXPECT_EQ(s.color(x, y), x > y ? kRed : kWhite) << x << "," << y;
            }
        }
    }
    s.clear(0xFFFFFFFFu);
    fill(s, {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}}, kRed, WINDING);
    EXPECT_EQ(s.count(kRed), 16 * 12);
}

TEST(Polygon, DegenerateInputDrawsNothingAndFailsCleanly) {
    Surface32 s(8, 8);
    const POINT line[] = {{1, 1}, {6, 1}, {3, 1}};
    SelectObject(s.dc(), GetStockObject(NULL_PEN));
    EXPECT_TRUE(Polygon(s.dc(), line, 3));
    EXPECT_EQ(s.count(kWhite), 64);
    EXPECT_FALSE(Polygon(s.dc(), line, 1));
    EXPECT_FALSE(Polygon(nullptr, line, 3));
}

// Fills polygons of one set with a solid brush and no outline.
void fillSet(const Surface32& s, const std::vector<POINT>& points, const std::vector<INT>& counts, int mode) {
    SetPolyFillMode(s.dc(), mode);
    HGDIOBJ oldPen = SelectObject(s.dc(), GetStockObject(NULL_PEN));
    Selected brush(s.dc(), CreateSolidBrush(kRed));
    EXPECT_TRUE(PolyPolygon(s.dc(), points.data(), counts.data(), static_cast<int>(counts.size())));
    SelectObject(s.dc(), oldPen);
}

// The polygons of one set are filled as one shape: by the alternate rule a
// ring inside another is a hole whatever its direction; by the winding rule
// only when it runs the other way. Two rings that overlap leave their
// common part empty by the alternate rule.
TEST(PolyPolygon, RingsAreFilledTogetherByTheFillMode) {
    const std::vector<POINT> outer = {{1, 1}, {9, 1}, {9, 9}, {1, 9}};
    const std::vector<POINT> sameWay = {{3, 3}, {6, 3}, {6, 6}, {3, 6}};
    const std::vector<POINT> otherWay = {{3, 3}, {3, 6}, {6, 6}, {6, 3}};
    const std::string holed = rows({"..........", ".########.", ".########.", ".##...###.", ".##...###.", ".##...###.",
                                    ".########.", ".########.", ".########.", ".........."});
    const std::string solid = rows({"..........", ".########.", ".########.", ".########.", ".########.", ".########.",
                                    ".########.", ".########.", ".########.", ".........."});
    struct Case {
        const std::vector<POINT>& inner;
        int mode;
        const std::string& expected;
    };
    for (const Case& c : {Case{sameWay, ALTERNATE, holed}, Case{otherWay, ALTERNATE, holed},
                          Case{sameWay, WINDING, solid}, Case{otherWay, WINDING, holed}}) {
        Surface32 s(10, 10);
        std::vector<POINT> points = outer;
        points.insert(points.end(), c.inner.begin(), c.inner.end());
        fillSet(s, points, {4, 4}, c.mode);
        EXPECT_EQ(s.map(kWhite), c.expected) << "mode " << c.mode << (&c.inner == &sameWay ? " same way" : "");
    }

    Surface32 s(10, 6);
    fillSet(s, {{1, 1}, {6, 1}, {6, 5}, {1, 5}, {4, 1}, {9, 1}, {9, 5}, {4, 5}}, {4, 4}, ALTERNATE);
    EXPECT_EQ(s.map(kWhite),
              rows({"..........", ".###..###.", ".###..###.", ".###..###.", ".###..###.", ".........."}));
}

// One polygon of a set is exactly Polygon, outline included; the pen
// outlines every ring, the hole's too.
TEST(PolyPolygon, OnePolygonIsPolygonAndEveryRingIsOutlined) {
    const std::vector<POINT> shape = {{1, 1}, {14, 3}, {9, 10}, {2, 8}};
    Surface32 a(16, 12), b(16, 12);
    for (const Surface32* s : {&a, &b}) {
        Selected brush(s->dc(), CreateSolidBrush(kRed));
        Selected pen(s->dc(), CreatePen(PS_SOLID, 1, kBlue));
        const INT count = 4;
        if (s == &a)
            ASSERT_TRUE(Polygon(s->dc(), shape.data(), 4));
        else
            ASSERT_TRUE(PolyPolygon(s->dc(), shape.data(), &count, 1));
    }
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(a.raw(x, y), b.raw(x, y)) << x << "," << y;

    Surface32 s(10, 10);
    Selected brush(s.dc(), CreateSolidBrush(kRed));
    const POINT rings[] = {{1, 1}, {8, 1}, {8, 8}, {1, 8}, {3, 3}, {6, 3}, {6, 6}, {3, 6}};
    const INT counts[] = {4, 4};
    ASSERT_TRUE(PolyPolygon(s.dc(), rings, counts, 2));  // default pen: black
    EXPECT_EQ(s.color(3, 3), RGB(0, 0, 0));
    EXPECT_EQ(s.color(4, 4), kWhite);
    EXPECT_EQ(s.color(5, 5), kWhite);
    EXPECT_EQ(s.color(2, 2), kRed);
}

// A polygon of fewer than two points fails the whole call; no polygon at
// all draws nothing and succeeds.
TEST(PolyPolygon, BadCountsFailAndDrawNothing) {
    const POINT points[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}, {2, 2}, {4, 2}};
    const INT good[] = {4, 2};
    const INT tooFew[] = {4, 1};
    const INT negative[] = {-4, 4};
    struct Case {
        const INT* counts;
        int polygons;
        BOOL result;
    };
    for (const Case& c : {Case{tooFew, 2, FALSE}, Case{negative, 2, FALSE}, Case{good, 0, TRUE}}) {
        Surface32 s(8, 8);
        Selected brush(s.dc(), CreateSolidBrush(kRed));
        EXPECT_EQ(PolyPolygon(s.dc(), points, c.counts, c.polygons), c.result) << c.polygons;
        EXPECT_EQ(s.count(kWhite), 64);
    }
    EXPECT_FALSE(PolyPolygon(nullptr, points, good, 2));
    Surface32 s(8, 8);
    Selected brush(s.dc(), CreateSolidBrush(kRed));
    EXPECT_TRUE(PolyPolygon(s.dc(), points, good, 1));
    EXPECT_EQ(s.count(kRed), 16);
}

TEST(PointArrays, NullArrayFailsTheCall) {
    Surface32 s(8, 8);
    EXPECT_FALSE(Polygon(s.dc(), nullptr, 3));
    EXPECT_FALSE(Polyline(s.dc(), nullptr, 3));
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), nullptr);
    const INT counts[] = {3};
    const POINT triangle[] = {{1, 1}, {6, 1}, {1, 6}};
    EXPECT_FALSE(PolyPolygon(s.dc(), nullptr, counts, 1));
    EXPECT_FALSE(PolyPolygon(s.dc(), triangle, nullptr, 1));
    EXPECT_EQ(s.count(kWhite), 64);
}

}  // namespace
}  // namespace gdi_test

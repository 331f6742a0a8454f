#include <gtest/gtest.h>

#include <climits>

#include "platform/surface_fixture.h"

namespace gdi_test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

TEST(LineTo, LeavesOutTheEndPointAndMovesThere) {
    Surface32 s(8, 3);
    Selected pen(s.dc(), CreatePen(PS_SOLID, 1, kRed));
    MoveToEx(s.dc(), 1, 1, nullptr);
    ASSERT_TRUE(LineTo(s.dc(), 6, 1));
    EXPECT_EQ(s.map(kWhite), rows({"........", ".#####..", "........"}));
    POINT p{};
    GetCurrentPositionEx(s.dc(), &p);
    EXPECT_EQ(p.x, 6);
    EXPECT_EQ(p.y, 1);
}

TEST(LineTo, DiagonalAndSteepLinesStepOnePixelPerRowOrColumn) {
    struct Case {
        POINT from, to;
        std::string expected;
    };
    const Case cases[] = {
        {{0, 0}, {4, 4}, rows({"#....", ".#...", "..#..", "...#.", "....."})},
        // Halfway points go to the pixel above (or left of) the line, in
        // whichever direction it is drawn.
        {{4, 0}, {0, 2}, rows({"...##", ".##..", ".....", ".....", "....."})},
        {{0, 2}, {4, 0}, rows({"...#.", ".##..", "#....", ".....", "....."})},
        {{1, 4}, {2, 0}, rows({".....", "..#..", ".#...", ".#...", ".#..."})},
        {{2, 0}, {1, 4}, rows({"..#..", "..#..", ".#...", ".#...", "....."})},
    };
    for (const Case& c : cases) {
        Surface32 s(5, 5);
        Selected pen(s.dc(), CreatePen(PS_SOLID, 0, kRed));
        MoveToEx(s.dc(), c.from.x, c.from.y, nullptr);
        LineTo(s.dc(), c.to.x, c.to.y);
        EXPECT_EQ(s.map(kWhite), c.expected) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
}

TEST(LineTo, PenWidthsZeroAndOneAreOnePixelThreeIsThree) {
    struct Case {
        int width;
        int rowsPainted;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{5, 5}}) {
        Surface32 s(20, 11);
        Selected pen(s.dc(), CreatePen(PS_SOLID, c.width, kRed));
        MoveToEx(s.dc(), 5, 5, nullptr);
        LineTo(s.dc(), 15, 5);
        int painted = 0;
        for (int y = 0; y < 11; ++y) painted += s.color(10, y) == kRed ? 1 : 0;
        EXPECT_EQ(painted, c.rowsPainted) << "width " << c.width;
        // The same across a vertical line.
        Surface32 v(11, 20);
        Selected vpen(v.dc(), CreatePen(PS_SOLID, c.width, kRed));
        MoveToEx(v.dc(), 5, 5, nullptr);
        LineTo(v.dc(), 5, 15);
        painted = 0;
        for (int x = 0; x < 11; ++x) painted += v.color(x, 10) == kRed ? 1 : 0;
        EXPECT_EQ(painted, c.rowsPainted) << "width " << c.width;
    }
}

TEST(LineTo, GeometricPenHasRoundEnds) {
    Surface32 s(20, 9);
    Selected pen(s.dc(), CreatePen(PS_SOLID, 5, kRed));
    MoveToEx(s.dc(), 5, 4, nullptr);
    LineTo(s.dc(), 14, 4);
    // Past the ends the line is as wide as a disc of diameter 5, which is
    // narrower away from the centre row.
    EXPECT_EQ(s.color(3, 4), kRed);   // 2 past the start on the centre row
    EXPECT_EQ(s.color(16, 4), kRed);  // 2 past the end
    EXPECT_EQ(s.color(17, 4), kWhite);
    EXPECT_EQ(s.color(3, 2), kWhite);  // corner of the disc's square
    EXPECT_EQ(s.color(5, 2), kRed);
}

// A wide pen's end is the disc of diameter w in the box [p - w/2, p - w/2 + w)
// as a midpoint circle draws it: a plus for 3, rounded squares for 4 and 5.
TEST(LineTo, WidePenEndIsTheDiscInTheBoxAroundTheEndPoint) {
    struct Case {
        int width;
        std::string expected;
    };
    const Case cases[] = {
        {2, rows({".......", ".......", "..##...", "..##...", ".......", ".......", "......."})},
        {3, rows({".......", ".......", "...#...", "..###..", "...#...", ".......", "......."})},
        {4, rows({".......", "..##...", ".####..", ".####..", "..##...", ".......", "......."})},
        {5, rows({".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."})},
    };
    for (const Case& c : cases) {
        Surface32 s(7, 7);
        Selected pen(s.dc(), CreatePen(PS_SOLID, c.width, kRed));
        MoveToEx(s.dc(), 3, 3, nullptr);
        LineTo(s.dc(), 3, 3);
        EXPECT_EQ(s.map(kWhite), c.expected) << "width " << c.width;
    }
}

// Between its ends a wide line is the segment moved both ways by half the
// width across it, corners rounded to whole pixels: away from the segment
// on the side towards positive x, to the nearest pixel on the other.
TEST(LineTo, WidePenSidesAreTheSegmentMovedByTheRoundedHalfWidth) {
    struct Case {
        int width;
        POINT from, to;
        std::string expected;
    };
    const Case cases[] = {
        {2,
         {1, 6},
         {9, 2},
         rows({"...........", "........##.", ".......###.", ".....#####.", "...#####...", "######.....", "####.......",
               "...........", "..........."})},
        {3,
         {1, 6},
         {9, 2},
         rows({"...........", ".........#.", "......#####", "....######.", "..########.", "########...", "######.....",
               ".###.......", "..........."})},
        {4,
         {2, 2},
         {8, 5},
         rows({".##........", "#####......", "#######....", ".########..", ".#########.", "...#######.", ".....####..",
               "...........", "..........."})},
    };
    for (const Case& c : cases) {
        Surface32 s(11, 9);
        Selected pen(s.dc(), CreatePen(PS_SOLID, c.width, kRed));
        MoveToEx(s.dc(), c.from.x, c.from.y, nullptr);
        LineTo(s.dc(), c.to.x, c.to.y);
        EXPECT_EQ(s.map(kWhite), c.expected) << "width " << c.width;
        // Drawn the other way round: the same pixels.
        s.clear(0xFFFFFFFFu);
        MoveToEx(s.dc(), c.to.x, c.to.y, nullptr);
        LineTo(s.dc(), c.from.x, c.from.y);
        EXPECT_EQ(s.map(kWhite), c.expected) << "width " << c.width << " reversed";
    }
}

TEST(LineTo, FarAwayEndPointsClipWithoutOverflow) {
    Surface32 s(16, 12);
    Selected pen(s.dc(), CreatePen(PS_SOLID, 1, kRed));
    MoveToEx(s.dc(), INT_MIN, 5, nullptr);
    LineTo(s.dc(), INT_MAX, 5);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(s.color(x, 5), kRed) << x;
    EXPECT_EQ(s.count(kRed), 16);

    s.clear(0xFFFFFFFFu);
    // Through the origin with slope 1: exactly the pixels x == y.
    MoveToEx(s.dc(), -1000000000, -1000000000, nullptr);
    LineTo(s.dc(), 1000000000, 1000000000);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.color(i, i), kRed) << i;
    EXPECT_EQ(s.count(kRed), 12);

    s.clear(0xFFFFFFFFu);
    MoveToEx(s.dc(), INT_MIN, INT_MIN, nullptr);
    LineTo(s.dc(), INT_MAX, INT_MIN);  // entirely outside
    MoveToEx(s.dc(), INT_MAX, INT_MAX, nullptr);
    LineTo(s.dc(), INT_MIN, INT_MAX);
    EXPECT_EQ(s.count(kRed), 0);
}

// Beyond the coordinate range the platform supports (2^27 either way) its
// pixels are undefined; ours must not loop over billions of rows.
TEST(LineTo, FarAwayWidePenClipsWithoutOverflow) {
    Surface32 s(16, 12);
    Selected wide(s.dc(), CreatePen(PS_SOLID, 7, kRed));
    MoveToEx(s.dc(), INT_MIN, INT_MIN, nullptr);
    LineTo(s.dc(), INT_MAX, INT_MAX);
    EXPECT_GT(s.count(kRed), 12);
}

TEST(Polyline, JoinsSegmentsWithoutGapsAndLeavesOutTheLastPoint) {
    Surface32 s(6, 5);
    Selected pen(s.dc(), CreatePen(PS_SOLID, 1, kRed));
    const POINT points[] = {{1, 1}, {4, 1}, {4, 4}};
    ASSERT_TRUE(Polyline(s.dc(), points, 3));
    EXPECT_EQ(s.map(kWhite), rows({"......", ".####.", "....#.", "....#.", "......"}));
    EXPECT_FALSE(Polyline(s.dc(), points, 1));
}

TEST(LineTo, NullPenDrawsNothing) {
    Surface32 s(8, 8);
    SelectObject(s.dc(), GetStockObject(NULL_PEN));
    MoveToEx(s.dc(), 0, 0, nullptr);
    EXPECT_TRUE(LineTo(s.dc(), 7, 7));
    EXPECT_EQ(s.count(kWhite), 64);
}

}  // namespace
}  // namespace gdi_test

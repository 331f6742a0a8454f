#include "mapcore/level_regions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mapcore/vertex_cleaning.h"

namespace mapcore {
namespace {

VertexList Square(double x0, double y0, double side, bool clockwise = false) {
    VertexList s;
    s.x = {x0, x0 + side, x0 + side, x0, x0};
    s.y = {y0, y0, y0 + side, y0 + side, y0};
    if (clockwise) {
        std::reverse(s.x.begin(), s.x.end());
        std::reverse(s.y.begin(), s.y.end());
    }
    return s;
}

double Area(const RegionPolygon& p) {
    double area = TwiceSignedArea(p.shell);
    for (const VertexList& hole : p.holes) area += TwiceSignedArea(hole);
    return area / 2;
}

// Four rings of one level, nested like this (one island in a pit of a
// plateau, and a second hill beside it), given smallest first and in both
// orientations:
//
//   +--------------------+   +----+
//   | plateau 0..20      |   |hill|  30..34
//   |   +----------+     |   +----+
//   |   | pit 4..16|     |
//   |   |  +----+  |     |
//   |   |  |isl.|  |     |  island 8..12
//   |   |  +----+  |     |
//   |   +----------+     |
//   +--------------------+
TEST(LevelRegion, EvenDepthsAreShellsAndOddDepthsTheirHoles) {
    std::vector<VertexList> rings = {Square(8, 8, 4, true), Square(30, 0, 4), Square(4, 4, 12), Square(0, 0, 20, true)};
    std::vector<RegionPolygon> region = LevelRegion(rings);
    ASSERT_EQ(region.size(), 3u);
    // Larger first: plateau with the pit as its hole, then the hill, then the island.
    EXPECT_EQ(Area(region[0]), 400.0 - 144.0);
    ASSERT_EQ(region[0].holes.size(), 1u);
    EXPECT_LT(TwiceSignedArea(region[0].holes[0]), 0.0);
    EXPECT_GT(TwiceSignedArea(region[0].shell), 0.0);
    EXPECT_EQ(Area(region[1]), 16.0);
    EXPECT_EQ(Area(region[2]), 16.0);
    EXPECT_EQ(region[2].shell.x.front(), region[2].shell.x.back());
}

// A long ring (the slab index of the point test) holding many small ones.
TEST(LevelRegion, LongRingsFindTheirHoles) {
    VertexList circle;
    const int n = 5000;
    for (int k = 0; k <= n; ++k) {
        const double a = 2 * M_PI * (k % n) / n;
        circle.x.push_back(100 * std::cos(a));
        circle.y.push_back(100 * std::sin(a));
    }
    std::vector<VertexList> rings = {circle};
    for (int i = -5; i < 5; ++i)
        for (int j = -5; j < 5; ++j) rings.push_back(Square(i * 10 + 1, j * 10 + 1, 2));
    rings.push_back(Square(200, 200, 2));  // outside the circle: a shell of its own
    std::vector<RegionPolygon> region = LevelRegion(rings);
    ASSERT_EQ(region.size(), 2u);
    EXPECT_EQ(region[0].holes.size(), 100u);
    EXPECT_TRUE(region[1].holes.empty());
}

TEST(LevelRegion, RingsWithoutAreaAreDropped) {
    VertexList flat;
    flat.x = {0, 1, 2, 0};
    flat.y = {0, 0, 0, 0};
    EXPECT_TRUE(LevelRegion({flat}).empty());
}

}  // namespace
}  // namespace mapcore

/*
 * Feeds hand-made contour rings to MakeBandRegions and checks that the nested, overlapping rings
 * come back as disjoint bands, each a set of shells with their holes. A band's number counts the
 * levels at or below it: levels 1 and 2 over data from 0 to 3 give band 0 (0 to 1), band 1 (1 to
 * 2) and band 2 (2 to 3). Ring builds the closed input rings and Area measures the result, so a
 * part counted twice or lost shows up as a wrong sum.
 */
#include "mapcore/band_regions.h"

#include <gtest/gtest.h>

#include "mapcore/ogr_shapes.h"
#include "mapcore/vertex_cleaning.h"

namespace mapcore {
namespace {

// Closes the ring by repeating its first point, so four pairs give five vertices. The list must
// not be empty, and the direction of the points is kept as given.
BandPolygon Ring(double level, std::vector<std::pair<double, double>> points) {
    BandPolygon polygon;
    polygon.level = level;
    for (auto [x, y] : points) {
        polygon.points.x.push_back(x);
        polygon.points.y.push_back(y);
    }
    polygon.points.x.push_back(points.front().first);
    polygon.points.y.push_back(points.front().second);
    return polygon;
}

// Holes are added, not subtracted: they run opposite to their shell and so have a signed area of
// the other sign. A hole running the same way as its shell would make the sum too large.
double Area(const BandRegion& band) {
    double area = 0.0;
    for (const RegionPolygon& p : band.polygons) {
        area += TwiceSignedArea(p.shell) / 2;
        for (const VertexList& hole : p.holes) area += TwiceSignedArea(hole) / 2;
    }
    return area;
}

// Nodes 0..4 x 0..3, values from 0 to 3, levels 1 and 2, the engine's rings
// in painting order (the outline of the data, traced at the minimum, first):
//
//  3 +----+----+--+-+----+     outline: every node of the edge
//    |              |    |     level 1, on the edge: 2.5..4 x 0..3, sharing
//  2 |  +----+      | +-+|       the edge's nodes 3,0 ... 3,3 with the outline
//    |  | 1  |      | |2||     level 1, inside: the island 0.5..1.5 x 1..2
//  1 |  +----+      | +-+|     level 2, inside: 3.2..3.6 x 1.2..1.8
//    | o            |    |     o: a hole without data, 0.2..0.4 x 0.2..0.4
//  0 +----+----+--+-+----+
//    0    1    2   2.5 3  4
TEST(BandRegions, RingsSharingTheDataEdgeAndRingsInsideGiveDisjointBands) {
    ContourResult result;
    // The levels are bounds between bands, so two of them allow three bands.
    result.levels = {1.0, 2.0};
    result.polygons = {
        Ring(0, {{0, 0},
                 {1, 0},
                 {2, 0},
                 {3, 0},
                 {4, 0},
                 {4, 1},
                 {4, 2},
                 {4, 3},
                 {3, 3},
                 {2, 3},
                 {1, 3},
                 {0, 3},
                 {0, 2},
                 {0, 1}}),
        Ring(0, {{0.2, 0.2}, {0.2, 0.4}, {0.4, 0.4}, {0.4, 0.2}}),
        Ring(1, {{2.5, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {3, 3}, {2.5, 3}}),
        Ring(1, {{0.5, 1}, {1.5, 1}, {1.5, 2}, {0.5, 2}}),
        Ring(2, {{3.2, 1.2}, {3.6, 1.2}, {3.6, 1.8}, {3.2, 1.8}}),
    };
    const std::vector<BandRegion> bands = MakeBandRegions(result, 0.0, 3.0);
    ASSERT_EQ(bands.size(), 3u);
    // The whole is 4 * 3 = 12 and the level 1 part at the edge 1.5 * 3 = 4.5, which leaves 7.5 for
    // band 0 less the island (1) and the hole without data (0.2 * 0.2 = 0.04). Band 1 is the 4.5
    // less the level 2 ring (0.4 * 0.6 = 0.24), plus the island as a second polygon.
    struct Expected {
        int band;
        double lower, upper, area;
        std::size_t polygons, holes;
    } expected[] = {
        {0, 0.0, 1.0, 7.5 - 1.0 - 0.04, 1, 2},
        {1, 1.0, 2.0, 4.5 - 0.24 + 1.0, 2, 1},
        {2, 2.0, 3.0, 0.24, 1, 0},
    };
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const BandRegion& band = bands[k];
        const Expected& e = expected[k];
        SCOPED_TRACE("band " + std::to_string(e.band));
        EXPECT_EQ(band.band, e.band);
        EXPECT_EQ(band.lower, e.lower);
        EXPECT_EQ(band.upper, e.upper);
        EXPECT_NEAR(Area(band), e.area, 1e-12);
        EXPECT_EQ(band.polygons.size(), e.polygons);
        std::size_t holes = 0;
        for (const RegionPolygon& p : band.polygons) holes += p.holes.size();
        EXPECT_EQ(holes, e.holes);
        // Area and counts alone would accept shells and holes that cross; the validity check of
        // the geometry library does not.
        EXPECT_TRUE(ToOgrMultiPolygon(band.polygons)->IsValid());
    }
}

// The data lies wholly between the two levels, so band 0 below -5 and band 2 above 10 have no area
// and are left out. Band 1 keeps its number and its levels as bounds, not the data's 0 and 3.
TEST(BandRegions, LevelsAboveAndBelowTheDataLeaveNoEmptyBands) {
    ContourResult result;
    result.levels = {-5.0, 10.0};  // the first level lies below the data: no floor is traced
    result.polygons = {Ring(-5.0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}})};
    const std::vector<BandRegion> bands = MakeBandRegions(result, 0.0, 3.0);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].band, 1);
    EXPECT_EQ(bands[0].lower, -5.0);
    EXPECT_EQ(bands[0].upper, 10.0);
    EXPECT_TRUE(MakeBandRegions(ContourResult{}, 0.0, 1.0).empty());
}

// The callback is asked before each band. The first time asked becomes 1, which is not above 1,
// and band 0 is built; the second time it is 2 and the work ends. What was finished is still
// returned.
TEST(BandRegions, StopEndsTheWorkBeforeTheNextBand) {
    ContourResult result;
    result.levels = {1.0, 2.0};
    result.polygons = {Ring(0, {{0, 0}, {3, 0}, {3, 3}, {0, 3}}), Ring(1, {{1, 1}, {2, 1}, {2, 2}, {1, 2}})};
    int asked = 0;
    const std::vector<BandRegion> bands = MakeBandRegions(result, 0.0, 3.0, [&] { return ++asked > 1; });
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].band, 0);
    // Without the callback both bands come out. No ring reaches level 2, so there is no third.
    EXPECT_EQ(MakeBandRegions(result, 0.0, 3.0).size(), 2u);
}

}  // namespace
}  // namespace mapcore

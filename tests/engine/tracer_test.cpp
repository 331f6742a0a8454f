// Crossing points, saddles, classification and walking direction.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>

#include "engine/grid_fixture.h"
#include "isolith/engine/edge_crossing.h"

namespace isolith {
namespace {

using test::HostGrid;
using test::MakeGrid;
using test::TracePaths;

TEST(EdgeCrossing, Table) {
    const double blank = GridModel::kBlank;
    struct Case {
        double a;
        bool aData;
        double b;
        bool bData;
        double z;
        bool crosses;
        double position;
        double kind;
    } cases[] = {
        {0, true, 2, true, 1, true, 0.5, kRegularCrossing},  // a at 0, b at 1
        {2, true, 0, true, 1, true, 0.5, kRegularCrossing},
        {0, true, 4, true, 1, true, 0.25, kRegularCrossing},
        {4, true, 0, true, 1, true, 0.75, kRegularCrossing},
        {1, true, 2, true, 1, true, 0.0, kRegularCrossing},                // a node at z lies on the crossing
        {1, true, 0, true, 1, false, 0, 0},                                // z and z - 1: both not above
        {2, true, 3, true, 1, false, 0, 0},                                // both above
        {0, true, 0.5, true, 1, false, 0, 0},                              // both below
        {1.0, true, 1.0 + 1e-13, true, 1.0, true, 0.5, kRegularCrossing},  // nearly equal: the middle
        {blank, false, 2, true, 1, true, 1.0, kBoundaryPoint},             // on the node with data
        {2, true, blank, false, 1, true, 0.0, kBoundaryPoint},
        {blank, false, 0.5, true, 1, false, 0, 0},
        {blank, false, blank, false, 1, false, 0, 0},
        {std::nan(""), true, 2, true, 1, false, 0, 0},
        {2, true, std::nan(""), true, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        double position = -99, kind = 0;
        const bool crosses = EdgeCrossing({c.a, c.aData, 0.0}, {c.b, c.bData, 1.0}, c.z, position, kind);
        EXPECT_EQ(crosses, c.crosses) << c.a << " " << c.b << " " << c.z;
        if (!crosses || !c.crosses) continue;
        EXPECT_DOUBLE_EQ(position, c.position) << c.a << " " << c.b;
        EXPECT_EQ(kind, c.kind);
    }
}

TEST(Tracer, IsolatedPeakIsOneClosedRegularPathCounterClockwise) {
    const auto paths = TracePaths(MakeGrid(HostGrid::FromRows(3, 3, {0, 0, 0, 0, 2, 0, 0, 0, 0})), 1.0);
    ASSERT_EQ(paths.size(), 1u);
    const auto& p = paths[0].points;
    EXPECT_EQ(paths[0].depression, 0);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_TRUE(test::Closed(p));
    EXPECT_GT(test::SignedArea2(p), 0.0);
    EXPECT_EQ(paths[0].lastBoundary, -1);
    EXPECT_EQ(paths[0].lastRegular, 4);
    // Starts in the lowest, leftmost cell: its top crossing, then its right one.
    EXPECT_EQ(p[0].x, 0.5);
    EXPECT_EQ(p[0].y, 1.0);
    EXPECT_EQ(p[1].x, 1.0);
    EXPECT_EQ(p[1].y, 0.5);
}

TEST(Tracer, DataWhollyAboveGivesABoundaryHillRoundTheOutermostNodes) {
    const auto paths = TracePaths(MakeGrid(HostGrid::FromRows(2, 2, {5, 6, 7, 8})), 1.0);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].depression, 0);
    EXPECT_EQ(paths[0].lastRegular, -1);
    const auto& p = paths[0].points;
    EXPECT_TRUE(test::Closed(p));
    EXPECT_GT(test::SignedArea2(p), 0.0);
    for (const auto& point : p) {
        EXPECT_EQ(point.kind, kBoundaryPoint);
        EXPECT_TRUE(point.x == 0.0 || point.x == 1.0);
        EXPECT_TRUE(point.y == 0.0 || point.y == 1.0);
    }
}

TEST(Tracer, DataAtOrBelowTheLevelGivesNoCrossing) {
    GridModel g = MakeGrid(HostGrid::FromRows(2, 2, {1, 0, 1, -3}));
    Tracer t;
    ASSERT_TRUE(t.Prepare(g));
    t.TraceLevel(1.0);
    EXPECT_EQ(t.PointCount(), 0);
    EXPECT_EQ(t.SegmentCount(), 0);
}

TEST(Tracer, PitInAHighGridIsAClockwiseDepressionInsideTheBoundaryHill) {
    const auto paths = TracePaths(MakeGrid(HostGrid::FromRows(3, 3, {5, 5, 5, 5, 0, 5, 5, 5, 5})), 1.0);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].depression, 0);
    EXPECT_LT(paths[0].lastRegular, 0);
    EXPECT_GT(test::SignedArea2(paths[0].points), 0.0);
    EXPECT_EQ(paths[1].depression, 1);
    EXPECT_EQ(paths[1].lastBoundary, -1);
    EXPECT_TRUE(test::Closed(paths[1].points));
    EXPECT_LT(test::SignedArea2(paths[1].points), 0.0);
    EXPECT_EQ(paths[1].points.size(), 5u);
}

TEST(Tracer, FindsExactlyTheCrossingsOfTheEdgeTest) {
    // The tracer skips edges whose ends lie on one side of the level; that
    // must never skip a crossing, also with NaN, masks, negative flags and
    // levels below the blank value.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 200; ++round) {
        const int nx = 1 + static_cast<int>(unit(rng) * 30), ny = 1 + static_cast<int>(unit(rng) * 12);
        HostGrid host = HostGrid::FromRows(nx, ny, {});
        for (int k = 0; k < nx * ny; ++k) {
            host.z.push_back(unit(rng) < 0.05 ? std::nan("") : std::floor(unit(rng) * 6) * 0.5);
            host.valid.push_back(unit(rng) < 0.2 ? static_cast<std::int32_t>(unit(rng) * 3) - 1 : 1);
        }
        const GridModel g = MakeGrid(host);
        const double z = round % 10 == 0 ? -2e20 : std::floor(unit(rng) * 7) * 0.5 - 0.25 * (round % 2);
        int expected = 0;
        double position = 0, kind = 0;
        for (int r = 0; r + 1 < g.rows; ++r)
            for (int c = 0; c + 1 < g.columns; ++c) {
                const int tl = (r + 1) * g.columns + c, tr = tl + 1, br = r * g.columns + c + 1;
                expected += EdgeCrossing({g.values[br], g.HoldsData(br), 0}, {g.values[tr], g.HoldsData(tr), 1}, z,
                                         position, kind);
                expected += EdgeCrossing({g.values[tl], g.HoldsData(tl), 0}, {g.values[tr], g.HoldsData(tr), 1}, z,
                                         position, kind);
            }
        Tracer t;
        ASSERT_TRUE(t.Prepare(g));
        t.TraceLevel(z);
        EXPECT_EQ(t.PointCount(), expected) << round << " z " << z;
    }
}

TEST(Tracer, SaddlePairings) {
    // Pairing X joins corners BL and TR through the cell, pairing Y corners
    // BR and TL; the high corners of the 2 x 2 data then form one hill or two.
    struct Case {
        double bl, br, tl, tr, z;
        size_t hills;
    } cases[] = {
        {2, 0, 0, 2, 1.0, 2},                        // centre = z: Y, whichever side BL lies on
        {0, 2, 2, 0, 1.0, 1}, {2, 0, 0, 2, 0.5, 1},  // BL above, centre above: X
        {2, 0, 0, 2, 1.5, 2},                        // BL above, centre below: Y
        {0, 2, 2, 0, 1.5, 2},                        // BL below, centre below: X
        {0, 2, 2, 0, 0.5, 1},                        // BL below, centre above: Y
    };
    for (const Case& c : cases) {
        const auto paths = TracePaths(MakeGrid(HostGrid::FromRows(2, 2, {c.bl, c.br, c.tl, c.tr})), c.z);
        size_t hills = 0;
        for (const auto& p : paths) hills += p.depression == 0;
        EXPECT_EQ(hills, c.hills) << c.bl << " " << c.z;
    }
}

TEST(Tracer, CrossingsThatRoundOntoOneNodeKeepTheirOwnSegments) {
    // z is one step below 1: the crossings on the three edges of the node
    // at 1 lie 1.1e-16 of a cell from it and round onto it, where the
    // boundary point on its ghost edge above sits too: four crossings (*)
    // share one position. Both cells are saddles whose centre lies above z,
    // so the three high nodes form one hill.
    //
    //   y=11   0 ------ 1* ----- 0
    //          |      / | \      |
    //          |    /   |   \    |
    //   y=10   5 ------ 0 ------ 5
    //        x=10      11       12
    HostGrid host = HostGrid::FromRows(3, 2, {5, 0, 5, 0, 1, 0});
    host.x = {10, 11, 12};
    host.y = {10, 11};
    const auto paths = TracePaths(MakeGrid(host), std::nextafter(1.0, 0.0));
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].depression, 0);
    const auto& p = paths[0].points;
    const double expected[][2] = {{10, 10},   {10, 10}, {10.8, 10}, {11, 11}, {11.2, 10}, {12, 10}, {12, 10},
                                  {12, 10.8}, {11, 11}, {11, 11},   {11, 11}, {10, 10.8}, {10, 10}};
    ASSERT_EQ(p.size(), std::size(expected));
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_DOUBLE_EQ(p[i].x, expected[i][0]) << "point " << i;
        EXPECT_DOUBLE_EQ(p[i].y, expected[i][1]) << "point " << i;
    }
    EXPECT_TRUE(test::Closed(p));
    EXPECT_GT(test::SignedArea2(p), 0.0);
}

}  // namespace
}  // namespace isolith

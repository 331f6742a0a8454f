// Nodes whose value is NaN or infinite are nodes without data for the whole
// calculation, exactly as nodes flagged 0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/grid_fixture.h"

namespace isolith {
namespace {

using test::HostGrid;
using test::Vertex;

struct Result {
    std::vector<std::vector<Vertex>> polygons;
    std::vector<int> bands;
    std::vector<std::vector<Vertex>> pieces;
};

Result Calculate(const HostGrid& grid, const std::vector<double>& levels) {
    GContourPolygon o;
    EXPECT_EQ(grid.SetInto(o), 0);
    Result r;
    const int count = o.CalculateContours(static_cast<int>(levels.size()), levels.data());
    for (int i = 0; i < count; ++i) {
        r.polygons.push_back(test::VerticesOf(*o.results.contours->GetAt(i)));
        r.bands.push_back(o.GetContourBand(i));
    }
    for (int i = 0; i < o.PolylinesCount(); ++i) r.pieces.push_back(test::VerticesOf(*o.results.polylines->GetAt(i)));
    return r;
}

// The plane z = x + y on 21 x 21 nodes 0.05 apart; the nodes within 0.2 of
// the centre get `hole` as their value, or flag 0 when flagged is set.
HostGrid PlaneWithDisc(double hole, bool flagged) {
    std::vector<double> z;
    std::vector<std::int32_t> flags;
    HostGrid g = HostGrid::FromRows(21, 21, {});
    for (int i = 0; i < 21; ++i) g.x[static_cast<size_t>(i)] = g.y[static_cast<size_t>(i)] = i * 0.05;
    for (int j = 0; j < 21; ++j)
        for (int i = 0; i < 21; ++i) {
            const double x = i * 0.05, y = j * 0.05;
            const bool inDisc = std::hypot(x - 0.5, y - 0.5) <= 0.2;
            g.z.push_back(inDisc && !flagged ? hole : x + y);
            if (flagged) g.valid.push_back(inDisc ? 0 : 1);
        }
    return g;
}

TEST(NonFiniteNodes, DiscOfNaNOrInfinityContoursLikeADiscFlaggedWithoutData) {
    const std::vector<double> levels = {0.6, 1.0, 1.3};  // 1.0 runs through the disc
    const Result expected = Calculate(PlaneWithDisc(0, true), levels);
    // A hill per level and the hole in the first; the hole cuts the
    // isolines of 1.0 and 1.3 in two pieces each (and 1.3 touches a node).
    ASSERT_EQ(expected.polygons.size(), 4u);
    ASSERT_EQ(expected.pieces.size(), 6u);
    const double inf = std::numeric_limits<double>::infinity();
    for (const double hole : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
        HostGrid grid = PlaneWithDisc(hole, false);
        const std::vector<double> before = grid.z;
        const Result simple = Calculate(grid, levels);
        EXPECT_EQ(simple.polygons, expected.polygons) << hole;
        EXPECT_EQ(simple.bands, expected.bands) << hole;
        EXPECT_EQ(simple.pieces, expected.pieces) << hole;
        grid.valid.assign(grid.z.size(), 1);
        const Result extended = Calculate(grid, levels);
        EXPECT_EQ(extended.polygons, expected.polygons) << hole;
        EXPECT_EQ(extended.pieces, expected.pieces) << hole;
        // The host's values are read, never written.
        for (size_t k = 0; k < before.size(); ++k)
            EXPECT_TRUE(grid.z[k] == before[k] || (std::isnan(grid.z[k]) && std::isnan(before[k])));
    }
}

TEST(NonFiniteNodes, GridOfNaNCalculatesToNothing) {
    HostGrid grid = HostGrid::FromRows(4, 3, std::vector<double>(12, std::numeric_limits<double>::quiet_NaN()));
    GContourPolygon o;
    ASSERT_EQ(grid.SetInto(o), 0);
    EXPECT_EQ(o.grid.minimum, 0.0);
    EXPECT_EQ(o.grid.maximum, 0.0);
    const double levels[] = {0.0, 1.0};
    EXPECT_EQ(o.CalculateContours(2, levels), 0);
    EXPECT_EQ(o.PolylinesCount(), 0);
}

}  // namespace
}  // namespace isolith

// Busy levels outgrow the tracer's first arrays: every crossing must still
// be traced and walked into a closed polygon.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/grid_fixture.h"

namespace isolith {
namespace {

// Edges of the bordered grid with exactly one end above z (holding data and
// a greater value): with sound data each is one crossing point, and each
// crossing point one edge of one polygon.
long long CrossedEdges(const GridModel& g, double z) {
    auto above = [&g, z](int k) { return g.flags[k] > 0 && g.values[k] > z; };
    long long count = 0;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) {
            const int k = r * g.columns + c;
            if (c + 1 < g.columns && above(k) != above(k + 1)) ++count;
            if (r + 1 < g.rows && above(k) != above(k + g.columns)) ++count;
        }
    return count;
}

TEST(TracerCapacity, NoiseTracesEveryCrossingIntoClosedPolygons) {
    const int n = 300;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const test::HostGrid host = test::RandomGrid(n, n, 5, 0.1, [&unit](std::mt19937& rng) { return unit(rng); });
    GContourPolygon o;
    ASSERT_EQ(host.SetInto(o), 0);
    const std::vector<double> levels{0.25, 0.5, 0.75};
    ASSERT_GT(o.CalculateContours(3, levels.data()), 0);

    std::vector<long long> edges(3, 0);
    for (int i = 0; i < o.ContoursCount(); ++i) {
        const GLine& polygon = test::Ref(o.results.contours->GetAt(i));
        ASSERT_TRUE(polygon.IsClosed());
        const size_t level = static_cast<size_t>(polygon.level * 4 - 1);
        edges[level] += polygon.vertexCount - 1;
    }
    for (size_t i = 0; i < 3; ++i) {
        const long long expected = CrossedEdges(o.grid, levels[i]);
        // Far more than the arrays start with (a few thousand entries).
        EXPECT_GT(expected, 20000);
        EXPECT_EQ(edges[i], expected) << levels[i];
    }
}

}  // namespace
}  // namespace isolith

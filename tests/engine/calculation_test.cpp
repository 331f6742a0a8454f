// Whole calculations on small grids: polygons, bands, pieces, tree shape and
// list order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/grid_fixture.h"

namespace isolith {
namespace {

using test::HostGrid;

struct Calculated {
    GContourPolygon object;
    int result = 0;

    Calculated(const HostGrid& grid, std::vector<double> levels) {
        grid.SetInto(object);
        result = object.CalculateContours(static_cast<int>(levels.size()), levels.data());
    }
    GBush& Hills() const { return test::Ref(object.results.treeRoot->Child(0)); }
    GBush& Depressions() const { return test::Ref(object.results.treeRoot->Child(1)); }
    const GLine& Contour(int i) const { return test::Ref(object.results.contours->GetAt(i)); }
    const GLine& Polyline(int i) const { return test::Ref(object.results.polylines->GetAt(i)); }
};

// Value = column: rises from the left edge to the right edge.
HostGrid Ramp() {
    return HostGrid::FromRows(4, 3, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3});
}

// 5 x 5 plateau at 10 with a pit of 0 in the middle.
HostGrid PitInPlateau() {
    std::vector<double> z(25, 10.0);
    z[12] = 0.0;
    return HostGrid::FromRows(5, 5, z);
}

TEST(Calculation, RampGivesOneHillPerLevelUnderTheHillNode) {
    Calculated c(Ramp(), {0.5, 1.5, 2.5});
    ASSERT_EQ(c.result, 3);
    ASSERT_EQ(c.object.results.treeRoot->ChildCount(), 2);
    EXPECT_EQ(c.Depressions().ChildCount(), 0);
    ASSERT_EQ(c.Hills().ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const GBush& node = test::Ref(c.Hills().Child(i));
        EXPECT_EQ(node.ChildCount(), 0);
        const GLine& polygon = test::Ref(node.FirstPolygon());
        EXPECT_EQ(&polygon, &c.Contour(i));
        EXPECT_EQ(polygon.level, 0.5 + i);
        EXPECT_EQ(polygon.polygon, 1);
        EXPECT_TRUE(polygon.IsClosed());
        EXPECT_GT(test::SignedArea2(polygon), 0.0);
        EXPECT_EQ(c.object.GetContourBand(i), i + 1);
        // No node carries a colour table, so every id resolves to colour 0.
        EXPECT_EQ(node.ColorFromIndex(BandOfColorId(polygon.fillColor)), 0);
        EXPECT_EQ(node.ColorFromIndex(BandOfColorId(polygon.lineColor)), 0);
    }
    // One open piece per level, a vertical line at x = level.
    ASSERT_EQ(c.object.PolylinesCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const GLine& piece = c.Polyline(i);
        EXPECT_EQ(piece.polygon, 0);
        EXPECT_EQ(piece.level, 0.5 + i);
        EXPECT_EQ(piece.vertexCount, 3);
        for (int k = 0; k < piece.vertexCount; ++k) EXPECT_EQ(piece.xs[k], 0.5 + i);
    }
}

TEST(Calculation, PitInPlateauGivesBoundaryHillsAndOneHolderPerLevel) {
    Calculated c(PitInPlateau(), {2, 4, 6});
    ASSERT_EQ(c.result, 6);
    ASSERT_EQ(c.Hills().ChildCount(), 3);
    ASSERT_EQ(c.Depressions().ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // The holder of the last level comes first.
        const GBush& holder = test::Ref(c.Depressions().Child(i));
        EXPECT_EQ(holder.ItemCount(), 0);
        ASSERT_EQ(holder.ChildCount(), 1);
        const GLine& pit = test::Ref(test::Ref(holder.Child(0)).FirstPolygon());
        EXPECT_EQ(pit.level, 6 - 2 * i);
        EXPECT_LT(test::SignedArea2(pit), 0.0);
    }
    // Painting order: the hills level by level, then the pits from the
    // highest level down; a pit's band is the one below its level.
    const std::vector<double> levels{2, 4, 6, 6, 4, 2};
    const std::vector<int> bands{1, 2, 3, 2, 1, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c.Contour(i).level, levels[i]) << i;
        EXPECT_EQ(c.object.GetContourBand(i), bands[i]) << i;
    }
    // Only the pits have isoline pieces: closed rings round the pit.
    ASSERT_EQ(c.object.PolylinesCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(c.Polyline(i).IsClosed());
}

TEST(Calculation, IslandInAPitNestsBelowTheHolder) {
    // 7 x 7 at 10, the inner 5 x 5 at 0, the centre back at 10.
    std::vector<double> z(49, 10.0);
    for (int j = 1; j <= 5; ++j)
        for (int i = 1; i <= 5; ++i) z[j * 7 + i] = 0.0;
    z[3 * 7 + 3] = 10.0;
    Calculated c(HostGrid::FromRows(7, 7, z), {5, 8});
    ASSERT_EQ(c.result, 6);
    ASSERT_EQ(c.Hills().ChildCount(), 2);
    ASSERT_EQ(c.Depressions().ChildCount(), 2);
    const GBush& pit8 = test::Ref(test::Ref(c.Depressions().Child(0)).Child(0));
    const GBush& pit5 = test::Ref(test::Ref(c.Depressions().Child(1)).Child(0));
    EXPECT_EQ(pit8.ChildCount(), 0);
    ASSERT_EQ(pit5.ChildCount(), 1);
    const GBush& island5 = test::Ref(pit5.Child(0));
    ASSERT_EQ(island5.ChildCount(), 1);
    EXPECT_EQ(test::Ref(test::Ref(island5.Child(0)).FirstPolygon()).level, 8);
    // Pre-order: hill 5, hill 8, pit 8, pit 5, island 5, island 8.
    const std::vector<const GLine*> expected{test::Ref(c.Hills().Child(0)).FirstPolygon(),
                                             test::Ref(c.Hills().Child(1)).FirstPolygon(),
                                             pit8.FirstPolygon(),
                                             pit5.FirstPolygon(),
                                             island5.FirstPolygon(),
                                             test::Ref(island5.Child(0)).FirstPolygon()};
    const std::vector<int> bands{1, 2, 1, 0, 1, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(&c.Contour(i), expected[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(c.object.GetContourBand(i), bands[static_cast<size_t>(i)]) << i;
    }
}

TEST(Calculation, ContourRunningIntoTheDataEdgeFollowsItThroughBoundaryPoints) {
    Calculated c(Ramp(), {1.5});
    ASSERT_EQ(c.result, 1);
    // The piece ends at the last regular crossings before the edge; it runs
    // downward, with the higher values on its left.
    ASSERT_EQ(c.object.PolylinesCount(), 1);
    EXPECT_EQ(test::VerticesOf(c.Polyline(0)), (std::vector<test::Vertex>{{1.5, 2}, {1.5, 1}, {1.5, 0}}));
    // The polygon goes on along the edge of the data, through points that
    // lie exactly on the outermost nodes.
    const GLine& polygon = c.Contour(0);
    EXPECT_TRUE(polygon.IsClosed());
    int onEdgeNodes = 0;
    for (const test::Vertex& v : test::VerticesOf(polygon)) {
        if (v.x == 1.5) continue;
        EXPECT_TRUE(v.x == 2 || v.x == 3) << v.x;
        EXPECT_TRUE(v.y == 0 || v.y == 2 || v.x == 3) << v.x << " " << v.y;
        ++onEdgeNodes;
    }
    EXPECT_GE(onEdgeNodes, 4);
    EXPECT_EQ(polygon.bounds.xMax, 3);
}

TEST(Calculation, LevelBelowOrAboveAllData) {
    Calculated below(Ramp(), {-1});
    EXPECT_EQ(below.result, 1);
    EXPECT_EQ(below.object.GetContourBand(0), 1);
    EXPECT_EQ(below.object.PolylinesCount(), 0);
    const GLine& outline = below.Contour(0);
    EXPECT_EQ(outline.bounds.xMin, 0);
    EXPECT_EQ(outline.bounds.xMax, 3);
    EXPECT_EQ(outline.bounds.yMax, 2);

    Calculated above(Ramp(), {3});
    EXPECT_EQ(above.result, 0);
    EXPECT_EQ(above.object.ContoursCount(), 0);
    EXPECT_EQ(above.object.PolylinesCount(), 0);
}

TEST(Calculation, FirstLevelAtTheMinimumIsTracedJustBelowIt) {
    // The minimum column lies inside the outline: no piece along it.
    Calculated first(Ramp(), {0.0});
    ASSERT_EQ(first.result, 1);
    EXPECT_EQ(first.object.PolylinesCount(), 0);
    EXPECT_EQ(first.Contour(0).level, 0.0);
    EXPECT_EQ(first.Contour(0).bounds.xMin, 0.0);
    // At any later position the same level is traced as given: the crossing
    // lies on the minimum nodes and gives a piece.
    Calculated second(Ramp(), {-5.0, 0.0});
    EXPECT_EQ(second.object.PolylinesCount(), 1);
    EXPECT_EQ(second.Polyline(0).xs[0], 0.0);
}

TEST(Calculation, LevelEqualToNodeValuesPutsCrossingsOnTheNodes) {
    Calculated c(Ramp(), {1.0});
    ASSERT_EQ(c.object.PolylinesCount(), 1);
    const GLine& piece = c.Polyline(0);
    for (int k = 0; k < piece.vertexCount; ++k) EXPECT_EQ(piece.xs[k], 1.0);
}

TEST(Calculation, DescendingLevelsKeepTheirBandsButIsolinesAscend) {
    Calculated c(Ramp(), {2.5, 1.5, 0.5});
    ASSERT_EQ(c.result, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.Contour(i).level, 2.5 - i);
        EXPECT_EQ(c.object.GetContourBand(i), i + 1);
        EXPECT_EQ(test::Ref(c.object.results.isolines->Isoline(i)).level, 0.5 + i);
        EXPECT_EQ(c.Polyline(i).level, 0.5 + i);
    }
}

TEST(Calculation, EqualLevelsInsertTheLaterIsolineInFront) {
    Calculated c(Ramp(), {1.5, 1.5});
    ASSERT_EQ(c.object.results.isolines->GetSize(), 2);
    // The isoline of the second level went in front of the first one's.
    EXPECT_EQ(c.Polyline(0).fillColor, 0x00FFFFFF);
    EXPECT_EQ(test::Ref(c.object.results.isolines->Isoline(0)).Piece(0), &c.Polyline(0));
    EXPECT_EQ(c.object.GetContourBand(0), 1);
    EXPECT_EQ(c.object.GetContourBand(1), 2);
}

TEST(Calculation, MaskedHoleIsAFirstLevelDepressionInAHolder) {
    std::vector<std::int32_t> valid(25, 1);
    valid[12] = 0;
    Calculated c(HostGrid::FromRows(5, 5, std::vector<double>(25, 5.0), valid), {1});
    ASSERT_EQ(c.result, 2);
    EXPECT_EQ(c.object.GetContourBand(0), 1);
    EXPECT_EQ(c.object.GetContourBand(1), 0);
    ASSERT_EQ(c.Depressions().ChildCount(), 1);
    const GLine& hole = test::Ref(test::Ref(test::Ref(c.Depressions().Child(0)).Child(0)).FirstPolygon());
    EXPECT_LT(test::SignedArea2(hole), 0.0);
    // The hole's outline runs through the boundary points on its neighbours.
    EXPECT_EQ(hole.bounds.xMin, 1);
    EXPECT_EQ(hole.bounds.xMax, 3);
    EXPECT_EQ(c.object.PolylinesCount(), 0);
}

TEST(Calculation, CountBelowOneKeepsThePreviousResults) {
    Calculated c(Ramp(), {0.5, 1.5});
    ASSERT_EQ(c.result, 2);
    EXPECT_EQ(c.object.CalculateContours(0, nullptr), -1);
    const double level = 1.0;
    EXPECT_EQ(c.object.CalculateContours(-2, &level), -1);
    EXPECT_EQ(c.object.ContoursCount(), 2);
    EXPECT_EQ(c.object.results.levelCount, 0);
    // A new grid does not touch them either.
    PitInPlateau().SetInto(c.object);
    EXPECT_EQ(c.object.ContoursCount(), 2);
    EXPECT_EQ(c.object.PolylinesCount(), 2);
}

TEST(Calculation, QueriesRefuseBadIndicesAndWriteNothing) {
    GContourPolygon empty;
    EXPECT_EQ(empty.ContoursCount(), -1);
    EXPECT_EQ(empty.PolylinesCount(), -1);
    EXPECT_EQ(empty.GetContourBand(0), -1);
    Calculated c(Ramp(), {0.5});
    int count = 77;
    double level = 77, x[8], y[8];
    for (int index : {-1, 1, 1000}) {
        EXPECT_EQ(c.object.GetContourParameter(index, &count, &level), -1);
        EXPECT_EQ(c.object.GetPolylineParameter(index, &count, &level), -1);
        EXPECT_EQ(c.object.GetContourVertices(index, &count, x, y), -1);
        EXPECT_EQ(c.object.GetPolylineVertices(index, &count, x, y), -1);
        EXPECT_EQ(c.object.GetContourBand(index), -1);
    }
    EXPECT_EQ(count, 77);
    EXPECT_EQ(level, 77);
    const int n = c.object.GetContourParameter(0, &count, &level);
    EXPECT_EQ(n, count);
    EXPECT_EQ(level, 0.5);
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    EXPECT_EQ(c.object.GetContourVertices(0, &count, xs.data(), ys.data()), n);
    EXPECT_EQ(xs.front(), xs.back());
    EXPECT_EQ(ys.front(), ys.back());
}

TEST(Calculation, DegenerateGridsCalculateWithoutFault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> levels{-1, 0.5, 2};
    struct Case {
        HostGrid grid;
    } cases[] = {
        {HostGrid::FromRows(1, 1, {1})},
        {HostGrid::FromRows(1, 4, {0, 1, 2, 3})},
        {HostGrid::FromRows(4, 1, {3, 0, 3, 0})},
        {HostGrid::FromRows(3, 3, std::vector<double>(9, 1.0), std::vector<std::int32_t>(9, 0))},
        {HostGrid::FromRows(3, 3, {0, nan, 1, nan, 3, nan, 1, nan, 0})},
        {HostGrid::FromRows(2, 2, {nan, nan, nan, nan})},
    };
    for (const Case& k : cases) {
        Calculated c(k.grid, levels);
        EXPECT_GE(c.result, 0);
        EXPECT_EQ(c.result, c.object.ContoursCount());
        EXPECT_GE(c.object.PolylinesCount(), 0);
    }
    Calculated allInvalid(cases[3].grid, levels);
    EXPECT_EQ(allInvalid.result, 0);
    GContourPolygon noGrid;
    EXPECT_EQ(noGrid.CalculateContours(3, levels.data()), 0);
    EXPECT_EQ(noGrid.PolylinesCount(), 0);
}

}  // namespace
}  // namespace isolith

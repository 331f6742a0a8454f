// GLine: vertices, joining ranges, bounds and the even-odd test.
#include <gtest/gtest.h>

#include <vector>

#include "engine/grid_fixture.h"
#include "isolith/engine/line.h"

namespace isolith {
namespace {

using test::Vertex;

// The points live only until this returns, so the line must own copies of them. Pass at least one
// vertex: FromPath gives null for none, and the callers dereference the result unchecked.
std::unique_ptr<GLine> LineOf(const std::vector<Vertex>& v) {
    std::vector<CrossingPoint> p;
    for (const Vertex& q : v) p.push_back({q.x, q.y, kRegularCrossing});
    return GLine::FromPath(static_cast<int>(p.size()), p.data());
}

TEST(Line, FromPathCopiesPointsAndSetsBounds) {
    EXPECT_EQ(GLine::FromPath(0, nullptr), nullptr);
    auto line = LineOf({{1, 5}, {-2, 3}, {4, 4}});
    ASSERT_EQ(line->vertexCount, 3);
    // The extremes come from different vertices: both minimums from (-2, 3), xMax from (4, 4) and
    // yMax from (1, 5).
    EXPECT_EQ(line->bounds.xMin, -2);
    EXPECT_EQ(line->bounds.yMin, 3);
    EXPECT_EQ(line->bounds.xMax, 4);
    EXPECT_EQ(line->bounds.yMax, 5);
    EXPECT_EQ(line->fillColor, 0x00FFFFFF);
    EXPECT_EQ(line->lineColor, 0);
    double x = 0, y = 0;
    // GetVertex returns 1 for an index from 0 to vertexCount - 1 and -1 outside it.
    EXPECT_EQ(line->GetVertex(2, x, y), 1);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(line->GetVertex(3, x, y), -1);
    EXPECT_EQ(line->GetVertex(-1, x, y), -1);
}

// A view reads a stretch of another line's vertices; whatever changes it
// must leave those vertices alone, and it must stay readable for as long as
// the arena, after the viewed line is gone.
TEST(Line, ViewOfReadsAStretchAndNeverWritesIntoIt) {
    // Declared first, the arena is destroyed last, after the lines whose vertices it holds.
    Arena arena;
    std::vector<CrossingPoint> points;
    // Vertex i is (i, 10 - i), so a coordinate tells which vertex it came from.
    for (int i = 0; i < 6; ++i) points.push_back({1.0 * i, 10.0 - i, kRegularCrossing});
    auto whole = GLine::FromPath(6, points.data(), &arena);
    EXPECT_EQ(GLine::ViewOf(*whole, 0, 0, arena), nullptr);
    EXPECT_EQ(GLine::ViewOf(*whole, -1, 2, arena), nullptr);
    // The arguments are a first index and a count: 4 + 3 = 7 runs past the six vertices.
    EXPECT_EQ(GLine::ViewOf(*whole, 4, 3, arena), nullptr);

    // The stretches overlap: 1 to 3, 0 to 1, 2 to 3 and 3 to 5. A write through one view would
    // therefore show in the viewed line, and possibly in another view.
    auto grown = GLine::ViewOf(*whole, 1, 3, arena);
    auto joined = GLine::ViewOf(*whole, 0, 2, arena);
    auto cleared = GLine::ViewOf(*whole, 2, 2, arena);
    auto kept = GLine::ViewOf(*whole, 3, 3, arena);
    ASSERT_TRUE(grown && joined && cleared && kept);
    EXPECT_EQ(kept->vertexCount, 3);
    EXPECT_EQ(kept->bounds.xMin, 3);
    EXPECT_EQ(kept->bounds.yMin, 5);
    EXPECT_EQ(kept->bounds.xMax, 5);
    EXPECT_EQ(kept->bounds.yMax, 7);

    // Growing in place would put the new vertex over the whole line's vertex 4, just behind the
    // stretch.
    EXPECT_EQ(grown->AppendVertex(-1, -1), 4);
    // The source is itself a view: its three vertices follow the two already there, and in place
    // they would overwrite vertices 2 to 4.
    EXPECT_EQ(joined->AppendDirect(kept.get(), 0, 2), 5);
    // The count equals the view's own, yet the storage must be new, or the -7s written next would
    // land in vertices 2 and 3 of the whole line.
    EXPECT_EQ(cleared->Allocate(2), 2);
    cleared->xs[0] = cleared->ys[0] = cleared->xs[1] = cleared->ys[1] = -7;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(whole->xs[i], i) << i;
        EXPECT_EQ(whole->ys[i], 10 - i) << i;
    }
    EXPECT_EQ(std::vector<double>(grown->xs, grown->xs + 4), (std::vector<double>{1, 2, 3, -1}));
    EXPECT_EQ(std::vector<double>(joined->xs, joined->xs + 5), (std::vector<double>{0, 1, 3, 4, 5}));

    // The view holds no link to the line object itself; its vertices stay readable because the
    // arena still exists.
    whole.reset();
    EXPECT_EQ(std::vector<double>(kept->ys, kept->ys + 3), (std::vector<double>{7, 6, 5}));
}

TEST(Line, AllocateClearAndBoundsWithoutVertices) {
    GLine line;
    EXPECT_EQ(line.Allocate(0), -1);
    EXPECT_EQ(line.UpdateBounds(), -1);
    EXPECT_EQ(line.Allocate(3), 3);
    line.ClearVertices();
    EXPECT_EQ(line.vertexCount, 0);
    EXPECT_FALSE(line.IsClosed());
}

TEST(Line, AppendVertexDropsAnExactRepeatOfTheLast) {
    GLine line;
    EXPECT_EQ(line.AppendVertex(1, 1), 1);
    EXPECT_EQ(line.AppendVertex(1, 1), 1);
    EXPECT_EQ(line.AppendVertex(1, 2), 2);
    // Only the last vertex is compared, so coming back to (1, 1) after (1, 2) is kept. First and
    // last then match, which closes the line.
    EXPECT_EQ(line.AppendVertex(1, 1), 3);
    EXPECT_TRUE(line.IsClosed());
}

TEST(Line, AppendRangeTakesTheWayRoundWhenItIsNotLonger) {
    // Closed unit square: from 1 to 3 both ways have length 2.
    auto square = LineOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    GLine out;
    // On equal lengths the way round wins. It passes indices 0 and 4, which are the same point, so
    // one is dropped and three vertices remain.
    EXPECT_EQ(out.AppendRange(square.get(), 1, 3), 3);
    EXPECT_EQ(test::VerticesOf(out), (std::vector<Vertex>{{1, 0}, {0, 0}, {0, 1}}));
}

TEST(Line, AppendRangeCases) {
    auto square = LineOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    auto open = LineOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    struct Case {
        const GLine* from;
        int a, b;
        std::vector<Vertex> expected;
    } cases[] = {
        {square.get(), 1, 2, {{1, 0}, {1, 1}}},          // direct is shorter
        {square.get(), 3, 1, {{0, 1}, {0, 0}, {1, 0}}},  // round: 4 is dropped as a repeat
        {square.get(), 2, 2, {{1, 1}}},
        {open.get(), 3, 0, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}},  // not closed: always direct
    };
    // From 1 to 2 the direct way is 1 long and the way round 3. From 3 to 1 both are 2, so the tie
    // goes round. The open line has no way round, so 3 to 0 walks the indices backwards.
    for (const Case& c : cases) {
        GLine out;
        out.AppendRange(c.from, c.a, c.b);
        EXPECT_EQ(test::VerticesOf(out), c.expected) << c.a << " " << c.b;
    }
    GLine out;
    EXPECT_EQ(out.AppendRange(nullptr, 0, 0), -1);
    // Index 5 equals the vertex count, one past the last valid index.
    EXPECT_EQ(out.AppendRange(square.get(), 0, 5), -1);
    EXPECT_EQ(out.AppendRange(square.get(), -1, 2), -1);
}

TEST(Line, AppendDirectKeepsIndexOrderOnAClosedLine) {
    auto square = LineOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    GLine out;
    // The same range that AppendRange takes round through (0, 0) goes through (1, 1) here, since
    // lengths are not compared.
    EXPECT_EQ(out.AppendDirect(square.get(), 1, 3), 3);
    EXPECT_EQ(test::VerticesOf(out), (std::vector<Vertex>{{1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(out.AppendDirect(square.get(), 3, 4), 4);  // the repeat of (0, 1) is dropped
    EXPECT_EQ(out.AppendDirect(square.get(), 0, 5), -1);
    EXPECT_EQ(out.AppendDirect(nullptr, 0, 0), -1);
}

TEST(Line, ContainsPointEvenOdd) {
    auto square = LineOf({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {
        {1, 1, true},  {3, 1, false}, {-1, 1, false},
        {1, 3, false}, {1, 0, true},  // the lower edge counts for the points on it
        {1, 2, false},                // the upper edge does not
        {0, 1, true},                 // on the left edge: only the right edge's crossing lies beyond x
        {2, 1, false},
    };
    // Crossings to the right of the point are counted. From (1, 1) only the edge at x = 2 is met,
    // which is odd and so inside; from (-1, 1) both upright edges are met, which is even. At (2,
    // 1) the right edge lies at x, not beyond it.
    for (const Case& c : cases) EXPECT_EQ(square->ContainsPoint(c.x, c.y), c.inside) << c.x << " " << c.y;
    auto segment = LineOf({{0, 0}, {2, 2}});
    // The point lies on the segment, but two vertices enclose nothing.
    EXPECT_FALSE(segment->ContainsPoint(1, 1));
    GLine empty;
    // A line without vertices counts as contained, so a true result does not prove that the other
    // line has a first vertex.
    EXPECT_TRUE(square->ContainsFirstVertexOf(empty));
    auto inner = LineOf({{1, 1}, {1.5, 1}});
    EXPECT_TRUE(square->ContainsFirstVertexOf(*inner));
}

TEST(Line, DistanceAndLength) {
    auto line = LineOf({{0, 0}, {3, 4}, {3, 5}});
    EXPECT_EQ(line->Distance(0, 1), 5.0);
    // Length sums the segments between the two indices: 5 + 1 = 6. An end that does not come after
    // the start gives 0, with no swap of the two.
    EXPECT_EQ(line->Length(0, 2), 6.0);
    EXPECT_EQ(line->Length(2, 2), 0.0);
    EXPECT_EQ(line->Length(2, 1), 0.0);
}

}  // namespace
}  // namespace isolith

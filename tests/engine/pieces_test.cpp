// Cutting a walked path into isoline pieces.
#include <gtest/gtest.h>

#include <vector>

#include "engine/grid_fixture.h"
#include "isolith/engine/build_polygon.h"

namespace isolith {
namespace {

// Point i sits at (i, 0); "R" marks a regular crossing, "B" a boundary point.
// A closed path repeats its first point at the end ('='); "r" is another
// regular crossing at the first point's position.
// With shared, the pieces read their vertices in the path's polygon, made in
// one arena with them, as a calculation does; otherwise they copy the path.
std::vector<std::vector<double>> Cut(const char* kinds, bool shared) {
    std::vector<CrossingPoint> points;
    int lastRegular = -1, lastBoundary = -1;
    for (int i = 0; kinds[i]; ++i) {
        CrossingPoint p{static_cast<double>(i), 0.0, kinds[i] == 'B' ? kBoundaryPoint : kRegularCrossing};
        if (kinds[i] == '=') p = points.front();
        if (kinds[i] == 'r') p.x = points.front().x;
        points.push_back(p);
        (p.kind > 0 ? lastRegular : lastBoundary) = i;
    }
    const Path path{points.data(), static_cast<int>(points.size()), lastRegular, lastBoundary};
    Arena arena;
    // The polygon goes before the pieces, as in the tree of a calculation.
    std::unique_ptr<GLine> polygon = shared ? GLine::FromPath(path.count, path.points, &arena) : nullptr;
    GIsoline isoline(2.5);
    CutIsolinePieces(path, 2.5, isoline, shared ? &arena : nullptr, polygon.get());
    polygon.reset();
    std::vector<std::vector<double>> pieces;
    for (int k = 0; k < isoline.GetSize(); ++k) {
        const GLine& piece = *isoline.Piece(k);
        EXPECT_EQ(piece.polygon, 0);
        EXPECT_EQ(piece.level, 2.5);
        pieces.emplace_back(piece.xs, piece.xs + piece.vertexCount);
    }
    return pieces;
}

using Pieces = std::vector<std::vector<double>>;

TEST(Pieces, Table) {
    struct Case {
        const char* kinds;
        Pieces expected;
    } cases[] = {
        {"RRRR=", {{0, 1, 2, 3, 0}}},   // no boundary point: one closed piece
        {"RRBBRR=", {{4, 5, 0, 1}}},    // tail joined to the head run through the start
        {"RRRBR=", {{4, 0, 1, 2}}},     // the last boundary ends the head run
        {"RBRR=", {{2, 3, 0}}},         // a one-point head run: the tail, which ends on it
        {"RBRRBR=", {{5, 0}, {2, 3}}},  // joined piece first, then the later runs
        {"BRBRRB=", {{1}, {3, 4}}},     // a one-point run at a boundary: a one-vertex piece
        {"BRRBRB", {{1, 2}}},           // a final one-point run just before the last boundary: none
        {"BBBB=", {}},                  // all boundary: no piece
        {"RRB", {{0, 1}}},              // open path ending on a boundary point
        {"BRR", {{1, 2}}},              // open path: the tail alone
        {"RRrBR=", {{4, 0, 1, 0}}},     // a head run that returns to its start's position is kept whole
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cut(c.kinds, false), c.expected) << c.kinds;
        EXPECT_EQ(Cut(c.kinds, true), c.expected) << c.kinds << ", sharing the polygon's vertices";
    }
}

TEST(Pieces, BuildPolygonKeepsTheWholePathAndMarksItAPolygon) {
    GridModel grid = test::MakeGrid(test::HostGrid::FromRows(2, 2, {0, 3, 3, 3}));
    Tracer tracer;
    ASSERT_TRUE(tracer.Prepare(grid));
    tracer.TraceLevel(1.0);
    GIsoline isoline(1.0);
    const int slot = tracer.UnusedSlotOf(0);
    auto polygon = BuildPolygon(tracer, slot, isoline, 1.0, tracer.ClassifyStart(slot));
    ASSERT_TRUE(polygon);
    EXPECT_EQ(polygon->polygon, 1);
    EXPECT_EQ(polygon->level, 1.0);
    EXPECT_TRUE(polygon->IsClosed());
    // The one isoline piece runs from edge to edge past the low corner.
    ASSERT_EQ(isoline.GetSize(), 1);
    const GLine& piece = *isoline.Piece(0);
    EXPECT_EQ(piece.vertexCount, 2);
    EXPECT_FALSE(piece.IsClosed());
}

}  // namespace
}  // namespace isolith

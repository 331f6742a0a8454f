// Invariants of whole calculations on many random grids, with and without
// masks, with values that tie with the levels, levels a rounding step off
// the values and values closer than 1e-12.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/grid_fixture.h"

namespace isolith {
namespace {

using test::HostGrid;

// The kinds of value a grid holds, each with levels that meet it in its own
// way: reals; half steps, with plateaus exactly at a level; integers, with
// levels one rounding step off an integer (the crossings next to a node
// then round onto it); and values and levels within 1e-12 of one another,
// where the crossing takes the middle of the edge.
enum class Values { kReal, kHalfSteps, kIntegers, kNearlyFlat };

HostGrid RandomGrid(std::mt19937& rng, bool masked, Values kind) {
    std::uniform_int_distribution<int> size(1, 12);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    HostGrid g;
    g.nx = size(rng);
    g.ny = size(rng);
    double at = unit(rng) * 10 - 5;
    for (int i = 0; i < g.nx; ++i) g.x.push_back(at += 0.25 + unit(rng));
    at = unit(rng) * 10 - 5;
    for (int j = 0; j < g.ny; ++j) g.y.push_back(at += 0.25 + unit(rng));
    for (int k = 0; k < g.nx * g.ny; ++k) {
        switch (kind) {
            case Values::kReal:
                g.z.push_back(unit(rng) * 3);
                break;
            case Values::kHalfSteps:
                g.z.push_back(std::floor(unit(rng) * 7) * 0.5);
                break;
            case Values::kIntegers:
                g.z.push_back(std::floor(unit(rng) * 4));
                break;
            case Values::kNearlyFlat:
                g.z.push_back(1.0 + std::floor(unit(rng) * 5 - 2) * 4e-13);
                break;
        }
        if (masked) g.valid.push_back(unit(rng) < 0.25 ? (unit(rng) < 0.5 ? 0 : -1) : 1);
    }
    return g;
}

std::vector<double> RandomLevels(std::mt19937& rng, Values kind) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> levels;
    const int n = 1 + static_cast<int>(unit(rng) * 5);
    while (static_cast<int>(levels.size()) < n) {
        double z = 0.0;
        switch (kind) {
            case Values::kReal:
                z = unit(rng) * 3.4 - 0.2;
                break;
            case Values::kHalfSteps:
                z = std::floor(unit(rng) * 8) * 0.5 - 0.5;
                break;
            case Values::kIntegers:
                z = std::nextafter(std::floor(unit(rng) * 4), unit(rng) < 0.5 ? -HUGE_VAL : HUGE_VAL);
                break;
            case Values::kNearlyFlat:
                z = 1.0 + std::floor(unit(rng) * 5 - 2) * 3e-13;
                break;
        }
        if (std::find(levels.begin(), levels.end(), z) == levels.end()) levels.push_back(z);
    }
    if (unit(rng) < 0.5) std::sort(levels.begin(), levels.end());
    return levels;
}

void PreOrder(const GBush& node, std::vector<const GLine*>& out) {
    for (int i = 0; i < node.ItemCount(); ++i)
        if (node.Item(i)->kind == GBushItem::kLine) out.push_back(node.Item(i)->object.get());
    for (int c = 0; c < node.ChildCount(); ++c) PreOrder(*node.Child(c), out);
}

bool HasData(const HostGrid& g, int i, int j) {
    return g.valid.empty() || g.valid[static_cast<size_t>(j * g.nx + i)] > 0;
}

double Value(const HostGrid& g, int i, int j) {
    return g.z[static_cast<size_t>(j * g.nx + i)];
}

// Whether one cell of the bordered grid holds both points, give or take the
// rounding of an interpolated crossing next to a node: a segment of a path
// never leaves the cell it was made in.
bool InOneCell(const GridModel& grid, double x0, double y0, double x1, double y1) {
    auto spanned = [](const double* at, int n, double a, double b) {
        for (int i = 0; i + 1 < n; ++i) {
            const double slack = 1e-9 * (1 + std::fabs(at[i]) + std::fabs(at[i + 1]));
            const double lo = std::min(at[i], at[i + 1]) - slack, hi = std::max(at[i], at[i + 1]) + slack;
            if (lo <= a && a <= hi && lo <= b && b <= hi) return true;
        }
        return false;
    };
    return spanned(grid.xs.get(), grid.columns, x0, x1) && spanned(grid.ys.get(), grid.rows, y0, y1);
}

void ExpectSegmentsInOneCell(const GridModel& grid, const GLine& line) {
    for (int v = 0; v + 1 < line.vertexCount; ++v)
        EXPECT_TRUE(InOneCell(grid, line.xs[v], line.ys[v], line.xs[v + 1], line.ys[v + 1]))
            << "segment (" << line.xs[v] << ", " << line.ys[v] << ") - (" << line.xs[v + 1] << ", " << line.ys[v + 1]
            << ") of a line at level " << line.level << " leaves its cell";
}

// Whether (x, y) is where level z crosses an edge between two neighbouring
// host nodes with data, one above z and one not, by linear interpolation.
bool OnCrossedEdge(const HostGrid& g, double z, double x, double y) {
    auto crosses = [z](double va, double ca, double vb, double cb, double at) {
        if ((va > z) == (vb > z)) return false;
        const double expected = std::fabs(vb - va) <= 1e-12 ? (ca + cb) * 0.5 : ca + (z - va) / (vb - va) * (cb - ca);
        return std::fabs(expected - at) <= 1e-9 * (1 + std::fabs(ca) + std::fabs(cb));
    };
    for (int j = 0; j < g.ny; ++j)
        for (int i = 0; i < g.nx; ++i) {
            if (!HasData(g, i, j)) continue;
            if (i + 1 < g.nx && y == g.y[static_cast<size_t>(j)] && HasData(g, i + 1, j) &&
                crosses(Value(g, i, j), g.x[static_cast<size_t>(i)], Value(g, i + 1, j),
                        g.x[static_cast<size_t>(i) + 1], x))
                return true;
            if (j + 1 < g.ny && x == g.x[static_cast<size_t>(i)] && HasData(g, i, j + 1) &&
                crosses(Value(g, i, j), g.y[static_cast<size_t>(j)], Value(g, i, j + 1),
                        g.y[static_cast<size_t>(j) + 1], y))
                return true;
        }
    return false;
}

TEST(RandomInvariants, PolygonsPiecesBandsAndOrder) {
    std::mt19937 rng(20261222);
    const Values kinds[] = {Values::kReal, Values::kHalfSteps, Values::kIntegers, Values::kNearlyFlat};
    for (int round = 0; round < 800; ++round) {
        const bool masked = round % 2 == 1;
        const Values kind = kinds[round / 2 % 4];
        const HostGrid grid = RandomGrid(rng, masked, kind);
        const std::vector<double> levels = RandomLevels(rng, kind);
        const int n = static_cast<int>(levels.size());
        SCOPED_TRACE(testing::Message() << "round " << round << " grid " << grid.nx << "x" << grid.ny);

        GContourPolygon o;
        ASSERT_EQ(grid.SetInto(o), 0);
        const int count = o.CalculateContours(n, levels.data());
        ASSERT_EQ(count, o.ContoursCount());

        std::vector<const GLine*> order;
        PreOrder(*o.results.treeRoot, order);
        ASSERT_EQ(static_cast<int>(order.size()), count);
        for (int i = 0; i < count; ++i) {
            const GLine& polygon = *o.results.contours->GetAt(i);
            ASSERT_EQ(&polygon, order[static_cast<size_t>(i)]) << "contours list is not the pre-order";
            EXPECT_EQ(polygon.polygon, 1);
            EXPECT_TRUE(polygon.IsClosed());
            ExpectSegmentsInOneCell(o.grid, polygon);
            const int band = o.GetContourBand(i);
            EXPECT_GE(band, 0);
            EXPECT_LE(band, n);
            const int levelIndex =
                static_cast<int>(std::find(levels.begin(), levels.end(), polygon.level) - levels.begin());
            ASSERT_LT(levelIndex, n);
            // Hills carry their level's band and run counter-clockwise,
            // depressions the band below and run clockwise (regions on a
            // single row or round a lone node have no area at all).
            const double area = test::SignedArea2(polygon);
            const bool regular = !masked && kind == Values::kReal && grid.nx > 1 && grid.ny > 1;
            if (band == levelIndex + 1) {
                EXPECT_GE(area, -1e-9);
                if (regular) {
                    EXPECT_GT(area, 0.0);
                }
            } else {
                EXPECT_EQ(band, levelIndex);
                EXPECT_LE(area, 1e-9);
                if (regular) {
                    EXPECT_LT(area, 0.0);
                }
            }
        }

        double previousLevel = -1e300;
        int listed = 0;
        for (int k = 0; k < o.results.isolines->GetSize(); ++k) {
            const GIsoline& isoline = *o.results.isolines->Isoline(k);
            EXPECT_GE(isoline.level, previousLevel);
            previousLevel = isoline.level;
            const bool first = isoline.level == levels[0];
            const double traced =
                first && std::fabs(isoline.level - o.grid.minimum) < 1e-11 ? isoline.level - 1e-11 : isoline.level;
            for (int p = 0; p < isoline.GetSize(); ++p) {
                const GLine& piece = *isoline.Piece(p);
                ASSERT_GE(piece.vertexCount, 1);
                ASSERT_EQ(o.results.polylines->GetAt(listed++), &piece) << "polylines list out of level order";
                EXPECT_EQ(piece.polygon, 0);
                EXPECT_EQ(piece.level, isoline.level);
                ExpectSegmentsInOneCell(o.grid, piece);
                for (int v = 0; v < piece.vertexCount; ++v)
                    EXPECT_TRUE(OnCrossedEdge(grid, traced, piece.xs[v], piece.ys[v]))
                        << "piece vertex (" << piece.xs[v] << ", " << piece.ys[v] << ") at level " << isoline.level;
            }
        }
        EXPECT_EQ(listed, o.PolylinesCount());
    }
}

}  // namespace
}  // namespace isolith

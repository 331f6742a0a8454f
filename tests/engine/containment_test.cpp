// The speed-ups of the containment search must give exactly the plain
// search's answers: slabs against ContainsPoint, the index against a search
// from the last entry to the first.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "isolith/engine/containment.h"
#include "isolith/engine/edge_slabs.h"

namespace isolith {
namespace {

// A closed star-shaped polygon round (cx, cy) with vertices on a coarse
// lattice, so that many share a Y; open when asked.
std::unique_ptr<GLine> RandomPolygon(std::mt19937& rng, double cx, double cy, double radius, int n, bool open) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<CrossingPoint> points;
    for (int k = 0; k < n; ++k) {
        const double angle = 6.283185307179586 * k / n;
        const double r = radius * (0.3 + 0.7 * unit(rng));
        points.push_back({std::round((cx + r * std::cos(angle)) * 4) / 4,
                          std::round((cy + r * std::sin(angle)) * 4) / 4, kRegularCrossing});
    }
    if (!open) points.push_back(points.front());
    return GLine::FromPath(static_cast<int>(points.size()), points.data());
}

TEST(Containment, SlabsAnswerExactlyAsContainsPoint) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 50; ++round) {
        auto line = RandomPolygon(rng, 0, 0, 10, 20 + round * 20, round % 5 == 4);
        const EdgeSlabs slabs(*line);
        for (int q = 0; q < 2000; ++q) {
            // Points on vertices and on lattice rows hit the edge cases.
            double x = std::round((unit(rng) * 24 - 12) * 4) / 4;
            double y = std::round((unit(rng) * 24 - 12) * 4) / 4;
            if (q % 3 == 0) x += unit(rng) * 0.25;
            if (q % 7 == 0) {
                x = line->xs[q % line->vertexCount];
                y = line->ys[q % line->vertexCount];
            }
            ASSERT_EQ(slabs.Contains(*line, x, y), line->ContainsPoint(x, y)) << round << " " << x << " " << y;
        }
    }
}

TEST(Containment, IndexFindsTheNodeThePlainSearchFinds) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    WorldRect extent;
    extent.Set(0, 0, 100, 100);
    for (int round = 0; round < 10; ++round) {
        GBush parent;
        ContainmentIndex index;
        index.Reset(extent, 200, 200);
        for (int k = 0; k < 300; ++k) {
            auto node = std::make_unique<GBush>();
            // Mostly small polygons, a few covering much of the extent.
            const double radius = unit(rng) < 0.05 ? 20 + 40 * unit(rng) : 1 + 4 * unit(rng);
            node->AddItem(GBushItem::MakeLineItem(RandomPolygon(rng, unit(rng) * 100, unit(rng) * 100, radius,
                                                                8 + static_cast<int>(unit(rng) * 200), k % 17 == 5)));
            const GLine* polygon = node->FirstPolygon();
            index.Add(parent.AddChild(std::move(node)), polygon);
        }
        auto nodeAt = [&parent](int k) { return parent.Child(k); };
        for (int q = 0; q < 1500; ++q) {
            CrossingPoint at{unit(rng) * 110 - 5, std::round(unit(rng) * 400) / 4, kRegularCrossing};
            auto probe = GLine::FromPath(1, &at);
            int plain = -1;
            for (int k = parent.ChildCount() - 1; k >= 0 && plain < 0; --k)
                if (parent.Child(k)->FirstPolygon()->ContainsFirstVertexOf(*probe)) plain = k;
            ASSERT_EQ(index.FindLast(*probe, nodeAt), plain) << round << " " << at.x << " " << at.y;
        }
    }
}

TEST(Containment, RangeBoundsTheTestOfOpenAndClosedLines) {
    // The even-odd test joins the last vertex to the first, so an open line
    // is bounded on every side too.
    const CrossingPoint open[] = {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}};
    auto line = GLine::FromPath(3, open);
    struct Case {
        double x, y;
        bool may;
    } cases[] = {{-100, 1, false}, {3, 1, false}, {1, 3, false}, {1, -1, false}, {1.5, 1, true}, {0, 1, true}};
    WorldRect range;
    ASSERT_TRUE(ContainmentRange(*line, range));
    for (const Case& c : cases) {
        const bool may = c.x >= range.xMin && c.x <= range.xMax && c.y >= range.yMin && c.y <= range.yMax;
        EXPECT_EQ(may, c.may) << c.x << " " << c.y;
        if (!c.may) {
            EXPECT_FALSE(line->ContainsPoint(c.x, c.y));
        }
    }
    auto segment = GLine::FromPath(2, open);
    EXPECT_FALSE(ContainmentRange(*segment, range));
}

TEST(Containment, LineWithANaNCoordinateIsNotBounded) {
    // The edges at the NaN vertex never flip the test, so a point left of
    // the bounds can be inside by the even-odd rule.
    const double nan = std::nan("");
    const CrossingPoint points[] = {{0, 0, 1}, {2, 0, 1}, {nan, 1, 1}, {2, 2, 1}, {0, 2, 1}, {0, 0, 1}};
    auto line = GLine::FromPath(6, points);
    EXPECT_TRUE(line->ContainsPoint(-5, 1.5));
    WorldRect range;
    ASSERT_TRUE(ContainmentRange(*line, range));
    EXPECT_LT(range.xMin, -5);
}

}  // namespace
}  // namespace isolith

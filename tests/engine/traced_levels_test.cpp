// Levels traced on several threads: the tree, both lists and every query
// answer must be those of the serial run, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/grid_fixture.h"
#include "parallel/thread_count.h"

namespace isolith {
namespace {

using test::HostGrid;

// Everything a calculation leaves, flattened: the tree node by node in
// pre-order (depth, counts, bounds, each polygon with its colours and
// vertices), then every query answer of both lists.
std::vector<double> Snapshot(const GContourPolygon& object) {
    std::vector<double> out;
    auto line = [&out](const GLine& l) {
        out.insert(out.end(), {l.level, double(l.vertexCount), double(l.fillColor), double(l.lineColor),
                               double(l.polygon), l.bounds.xMin, l.bounds.yMin, l.bounds.xMax, l.bounds.yMax});
        out.insert(out.end(), l.xs, l.xs + l.vertexCount);
        out.insert(out.end(), l.ys, l.ys + l.vertexCount);
    };
    std::vector<std::pair<const GBush*, int>> pending{{object.results.treeRoot.get(), 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        out.insert(out.end(), {double(depth), double(node->ItemCount()), double(node->ChildCount())});
        if (node->bounds) out.insert(out.end(), {node->bounds->xMin, node->bounds->yMin, node->bounds->xMax});
        for (int i = 0; i < node->ItemCount(); ++i) line(*node->Item(i)->object);
        for (int c = node->ChildCount() - 1; c >= 0; --c) pending.push_back({node->Child(c), depth + 1});
    }
    for (int i = 0; i < object.results.isolines->GetSize(); ++i) {
        const GIsoline& isoline = *object.results.isolines->Isoline(i);
        out.insert(out.end(), {isoline.level, double(isoline.GetSize())});
    }
    const int contours = object.ContoursCount(), polylines = object.PolylinesCount();
    out.insert(out.end(), {double(contours), double(polylines)});
    auto query = [&out](int index, auto parameter, auto vertices) {
        int count = 0;
        double level = 0;
        out.push_back(parameter(index, &count, &level));
        out.push_back(level);
        std::vector<double> x(static_cast<size_t>(count)), y(static_cast<size_t>(count));
        out.push_back(vertices(index, &count, x.data(), y.data()));
        out.insert(out.end(), x.begin(), x.end());
        out.insert(out.end(), y.begin(), y.end());
    };
    for (int i = 0; i < contours; ++i) {
        query(
            i, [&](int k, int* c, double* l) { return object.GetContourParameter(k, c, l); },
            [&](int k, int* c, double* x, double* y) { return object.GetContourVertices(k, c, x, y); });
        out.push_back(object.GetContourBand(i));
    }
    for (int i = 0; i < polylines; ++i)
        query(
            i, [&](int k, int* c, double* l) { return object.GetPolylineParameter(k, c, l); },
            [&](int k, int* c, double* x, double* y) { return object.GetPolylineVertices(k, c, x, y); });
    return out;
}

// The smooth field of the benchmarks, with Gaussian noise when noise > 0.
HostGrid Field(int n, double noise, unsigned seed) {
    std::vector<double> z;
    std::mt19937 rng(seed);
    std::normal_distribution<double> gauss(0.0, noise > 0 ? noise : 1.0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const double x = 10.0 * i / (n - 1), y = 10.0 * j / (n - 1);
            z.push_back(std::sin(x) * std::cos(y) + 0.3 * std::sin(3 * x + 1) * std::sin(2 * y) +
                        (noise > 0 ? gauss(rng) : 0.0));
        }
    return HostGrid::FromRows(n, n, std::move(z));
}

// Small integer values on a random mask: plateaus at the levels, holes and
// islands of every shape.
HostGrid RandomMasked(int nx, int ny, unsigned seed) {
    std::uniform_int_distribution<int> value(0, 5);
    return test::RandomGrid(nx, ny, seed, 0.2, [&value](std::mt19937& rng) { return double(value(rng)); });
}

class TracedLevelsThreads : public ::testing::Test {
protected:
    void TearDown() override { parallel::SetJobThreads(0); }

    // The snapshot on one thread and on each other count must agree.
    static void ExpectSameForAnyThreads(const HostGrid& grid, const std::vector<double>& levels) {
        std::vector<double> serial;
        for (const int threads : {1, 2, 3, 16}) {
            ASSERT_EQ(parallel::SetJobThreads(threads), 0);
            GContourPolygon object;
            ASSERT_EQ(grid.SetInto(object), 0);
            const int polygons = object.CalculateContours(static_cast<int>(levels.size()), levels.data());
            ASSERT_GT(polygons, 0);
            const std::vector<double> snapshot = Snapshot(object);
            if (threads == 1) {
                serial = snapshot;
                continue;
            }
            ASSERT_EQ(snapshot.size(), serial.size()) << threads << " threads";
            size_t first = 0;
            while (first < serial.size() && std::memcmp(&serial[first], &snapshot[first], sizeof(double)) == 0) ++first;
            EXPECT_EQ(first, serial.size()) << threads << " threads differ at entry " << first;
        }
    }
};

TEST_F(TracedLevelsThreads, NoisyFieldIsTheSerialOne) {
    const HostGrid grid = Field(160, 0.05, 12345);
    std::vector<double> levels;
    for (int k = 0; k < 20; ++k) levels.push_back(-1.2 + 2.4 * (k + 1) / 21.0);
    ExpectSameForAnyThreads(grid, levels);
}

TEST_F(TracedLevelsThreads, RandomMaskedGridsAreTheSerialOnes) {
    // Levels out of order, one at the grid minimum and repeats: the order
    // given decides the bands, and the first level is traced just below.
    const std::vector<std::vector<double>> levelSets = {
        {0.0, 1.0, 2.0, 3.0, 4.0, 5.0}, {2.5, 0.5, 4.5, 1.5}, {0.0}, {3.0, 3.0, 1.0}};
    unsigned seed = 1;
    for (const auto& levels : levelSets)
        for (const auto& [nx, ny] : {std::pair{37, 23}, std::pair{1, 40}, std::pair{64, 64}}) {
            SCOPED_TRACE(testing::Message() << nx << " x " << ny << ", seed " << seed);
            ExpectSameForAnyThreads(RandomMasked(nx, ny, seed++), levels);
        }
}

// More levels than threads, most of them crossing nothing: every level is
// handed on, and in order, even when the next one finishes first.
TEST_F(TracedLevelsThreads, ManyEmptyLevelsStayInOrder) {
    const HostGrid grid = Field(60, 0.0, 1);
    std::vector<double> levels;
    for (int k = 0; k < 200; ++k) levels.push_back(k % 10 == 0 ? -1.0 + k / 100.0 : 10.0 + k);
    ExpectSameForAnyThreads(grid, levels);
}

}  // namespace
}  // namespace isolith

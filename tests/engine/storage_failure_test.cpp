// Storage that cannot be had is reported through results. This executable
// replaces the global allocation functions so that blocks above a limit, or
// the n-th allocation from now, fail while a test asks for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/grid_fixture.h"
#include "parallel/thread_count.h"

namespace {
size_t failAbove = 0;  // 0: every allocation succeeds
size_t failIn = 0;     // 0: none; 1: the next allocation fails
size_t allocations = 0;

void* Allocate(size_t bytes) {
    ++allocations;
    if (failAbove && bytes > failAbove) return nullptr;
    if (failIn && --failIn == 0) return nullptr;
    return std::malloc(bytes ? bytes : 1);
}

// Kept out of line so that the compiler does not pair free with new.
[[gnu::noinline]] void Release(void* p) noexcept {
    std::free(p);
}

struct FailingAbove {
    explicit FailingAbove(size_t bytes) { failAbove = bytes; }
    ~FailingAbove() { failAbove = 0; }
};

struct FailingAllocation {
    explicit FailingAllocation(size_t n) { failIn = n; }
    ~FailingAllocation() { failIn = 0; }
};
}  // namespace

void* operator new(size_t bytes) {
    if (void* p = Allocate(bytes)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t bytes) {
    return operator new(bytes);
}
void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
    return Allocate(bytes);
}
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept {
    return Allocate(bytes);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t) noexcept {
    Release(p);
}

namespace isolith {
namespace {

using test::HostGrid;

HostGrid Plateau(int n) {
    return HostGrid::FromRows(n, n, std::vector<double>(static_cast<size_t>(n) * n, 5.0));
}

TEST(StorageFailure, GridWithoutStorageIsReportedAndLeavesNoGrid) {
    GContourPolygon o;
    ASSERT_EQ(Plateau(3).SetInto(o), 0);
    const HostGrid big = Plateau(40);
    {
        FailingAbove limit(4096);
        EXPECT_EQ(big.SetInto(o), -1);
    }
    EXPECT_EQ(o.grid.nodeCount, 0);
    EXPECT_EQ(o.grid.minimum, 0.0);
    EXPECT_EQ(o.grid.maximum, 0.0);
    const double level = 1.0;
    EXPECT_EQ(o.CalculateContours(1, &level), 0);
}

void ExpectNoResults(const GContourPolygon& o) {
    EXPECT_EQ(o.ContoursCount(), -1);
    EXPECT_EQ(o.PolylinesCount(), -1);
    EXPECT_EQ(o.GetContourParameter(0, nullptr, nullptr), -1);
    EXPECT_EQ(o.GetPolylineParameter(0, nullptr, nullptr), -1);
    EXPECT_EQ(o.results.treeRoot, nullptr);
    EXPECT_EQ(o.results.isolines, nullptr);
    EXPECT_EQ(o.results.levelCount, 0);
}

TEST(StorageFailure, TracerWithoutStorageFailsTheCalculation) {
    GContourPolygon o;
    ASSERT_EQ(Plateau(40).SetInto(o), 0);
    const double level = 1.0;
    ASSERT_EQ(o.CalculateContours(1, &level), 1);
    // A grid of another size: no tracer of the last calculation serves it.
    ASSERT_EQ(Plateau(41).SetInto(o), 0);
    {
        // The tracer's arrays cannot be had; the small results can.
        FailingAbove limit(8000);
        EXPECT_EQ(o.CalculateContours(1, &level), -1);
    }
    ExpectNoResults(o);
    EXPECT_EQ(o.CalculateContours(1, &level), 1);
}

// Two hills, a pit, a masked node on the rim of one hill and an edge run,
// so that the pass makes polygons of both kinds, closed and open pieces and
// a piece joined across the start of its path:
//
//   row 4   0 0 0 0 0 0 0
//   row 3   0 5 5 0 0 0 0
//   row 2   0 5 9 5 0 7 0
//   row 1   0 5 5 x 0 7 7
//   row 0   0 0 0 0 0 0 0     x: no data; a pit of -3 in the middle of row 4
HostGrid HillsAndPit() {
    HostGrid g = HostGrid::FromRows(7, 5, {0, 0, 0, 0,  0, 0, 0,  //
                                           0, 5, 5, 0,  0, 7, 7,  //
                                           0, 5, 9, 5,  0, 7, 0,  //
                                           0, 5, 5, 0,  0, 0, 0,  //
                                           0, 0, 0, -3, 0, 0, 0},
                                    std::vector<std::int32_t>(35, 1));
    g.valid[1 * 7 + 3] = 0;
    return g;
}

TEST(StorageFailure, CalculationThatRunsOutAnywhereLeavesNoResult) {
    // One thread, so that the allocations come in the same order every time.
    parallel::SetJobThreads(1);
    GContourPolygon o;
    ASSERT_EQ(HillsAndPit().SetInto(o), 0);
    const std::vector<double> levels{-1, 1, 4, 6, 8};
    const int polygons = o.CalculateContours(5, levels.data());
    const int pieces = o.PolylinesCount();
    ASSERT_GT(polygons, 5);
    ASSERT_GT(pieces, 5);
    const size_t before = allocations;
    ASSERT_EQ(o.CalculateContours(5, levels.data()), polygons);
    const size_t needed = allocations - before;
    // Every allocation of the calculation in turn is the one that fails.
    for (size_t n = 1; n <= needed; ++n) {
        {
            FailingAllocation fail(n);
            EXPECT_EQ(o.CalculateContours(5, levels.data()), -1) << "allocation " << n;
        }
        ExpectNoResults(o);
        EXPECT_EQ(o.CalculateContours(5, levels.data()), polygons) << "after allocation " << n;
        EXPECT_EQ(o.PolylinesCount(), pieces);
    }
    parallel::SetJobThreads(0);
}

TEST(StorageFailure, LevelCountBelowOneKeepsThePreviousResults) {
    GContourPolygon o;
    ASSERT_EQ(HillsAndPit().SetInto(o), 0);
    const double level = 4.0;
    const int polygons = o.CalculateContours(1, &level);
    ASSERT_GT(polygons, 0);
    EXPECT_EQ(o.CalculateContours(0, &level), -1);
    EXPECT_EQ(o.CalculateContours(1, nullptr), -1);
    EXPECT_EQ(o.ContoursCount(), polygons);
}

TEST(StorageFailure, NextCalculationOnAGridOfTheSameSizeKeepsItsTracerAndStorage) {
    parallel::SetJobThreads(1);
    GContourPolygon o;
    ASSERT_EQ(Plateau(40).SetInto(o), 0);
    const double level = 1.0;
    ASSERT_EQ(o.CalculateContours(1, &level), 1);
    HostGrid raised = Plateau(40);
    raised.z[0] = 9.0;
    {
        // Storage for the small results only: the tracer must be the kept
        // one, the nodes those of the last grid.
        FailingAbove limit(8000);
        EXPECT_EQ(o.CalculateContours(1, &level), 1);
        ASSERT_EQ(raised.SetInto(o), 0);
        EXPECT_EQ(o.grid.maximum, 9.0);
        EXPECT_EQ(o.CalculateContours(1, &level), 1);
    }
    parallel::SetJobThreads(0);
}

TEST(StorageFailure, WorkingObjectThatCannotBeMadeLeavesThePointerNull) {
    {
        FailingAbove limit(8);
        EXPECT_EQ(CreateWorkingObject(), -1);
    }
    EXPECT_EQ(WorkingObject(), nullptr);
    EXPECT_EQ(CreateWorkingObject(), 0);
    EXPECT_EQ(DeleteWorkingObject(), 0);
}

}  // namespace
}  // namespace isolith

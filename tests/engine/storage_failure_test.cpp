// Storage that cannot be had is reported through results. This executable
// replaces the global allocation functions so that blocks above a limit
// fail while a test asks for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/grid_fixture.h"

namespace {
size_t failAbove = 0;  // 0: every allocation succeeds

void* Allocate(size_t bytes) {
    if (failAbove && bytes > failAbove) return nullptr;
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

TEST(StorageFailure, TracerWithoutStorageEndsThePassButNotTheCalculation) {
    GContourPolygon o;
    ASSERT_EQ(Plateau(40).SetInto(o), 0);
    const double level = 1.0;
    ASSERT_EQ(o.CalculateContours(1, &level), 1);
    {
        // The cell slots (two ints per node) cannot be had; the small
        // results can.
        FailingAbove limit(8000);
        EXPECT_EQ(o.CalculateContours(1, &level), 0);
    }
    EXPECT_EQ(o.ContoursCount(), 0);
    EXPECT_EQ(o.PolylinesCount(), 0);
    EXPECT_EQ(o.CalculateContours(1, &level), 1);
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

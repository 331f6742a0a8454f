// Growth rules of the two container classes.
#include <gtest/gtest.h>

#include <algorithm>

#include "isolith/common/ptr_array.h"
#include "isolith/common/t_array.h"

namespace isolith {
namespace {

// Pins down when the two containers reallocate and what becomes of their entries. The pointer
// array is driven through sizes, inserts and removals, with addresses into this array as distinct
// non-null entries that are compared but never dereferenced. The list tests use an element that
// counts its destructions, which tells entries merely forgotten from entries destroyed.
int slots[8];
void* P(int i) {
    return &slots[i];
}

TEST(PtrArray, SetAtGrowPastTheEndFillsWithNull) {
    GPtrArray a;
    a.SetAtGrow(5, P(1));
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a.GetCapacity(), 6);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.GetAt(i), nullptr);
    EXPECT_EQ(a.GetAt(5), P(1));
}

TEST(PtrArray, GrowthStepTable) {
    struct Case {
        int size;
        int growBy;
        int newSize;
        int capacity;
    } cases[] = {
        {100, 0, 101, 112},        // step size / 8
        {10000, 0, 10001, 11024},  // step at most 1024
        {8, 0, 9, 12},             // step at least 4
        {5, 10, 6, 15},            // a given step
        {4, 0, 100, 100},          // a jump larger than the step
    };
    // The first SetSize on an empty array allocates exactly; the second must grow by the stored
    // step. Size 100 gives 100 / 8 = 12, so 112; 10000 / 8 = 1250 is cut to 1024; 8 / 8 = 1 is
    // raised to 4.
    for (const Case& c : cases) {
        GPtrArray a;
        a.SetSize(c.size, c.growBy);
        ASSERT_EQ(a.GetCapacity(), c.size);
        a.SetSize(c.newSize);
        EXPECT_EQ(a.GetSize(), c.newSize) << c.size;
        EXPECT_EQ(a.GetCapacity(), c.capacity) << c.size;
    }
}

TEST(PtrArray, CapacityFollowsTheStepRuleOverManyGrowths) {
    GPtrArray a;
    int expected = 0;
    for (int n = 1; n <= 20000; ++n) {
        // The model grows only when full, from the old size n - 1: capacity runs 1, 5, 9, 13 while
        // the minimum step of 4 applies.
        if (n > expected) expected = expected == 0 ? n : std::max(n, expected + std::clamp((n - 1) / 8, 4, 1024));
        a.SetAtGrow(n - 1, P(n % 8));
        ASSERT_EQ(a.GetCapacity(), expected) << n;
    }
    // Entry i was written when n was i + 1; finding it intact shows that every reallocation
    // carried the entries over.
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(a.GetAt(i), P((i + 1) % 8));
}

TEST(PtrArray, ShrinkKeepsCapacityAndRegrowClearsEntries) {
    GPtrArray a;
    a.SetSize(4);
    a.SetAtGrow(3, P(0));
    a.SetSize(2);
    EXPECT_EQ(a.GetCapacity(), 4);
    // The block still has room for four, so the pointer once stored at index 3 must be cleared,
    // not reappear.
    a.SetSize(4);
    EXPECT_EQ(a.GetAt(3), nullptr);
    a.SetSize(0);
    EXPECT_EQ(a.GetCapacity(), 0);
}

TEST(PtrArray, InsertAtMovesEntriesUpAndAppendsAtTheEnd) {
    GPtrArray a;
    a.SetAtGrow(0, P(0));
    a.SetAtGrow(1, P(1));
    a.InsertAt(0, P(2));  // full array: everything moves up
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a.GetAt(0), P(2));
    EXPECT_EQ(a.GetAt(1), P(0));
    EXPECT_EQ(a.GetAt(2), P(1));
    a.InsertAt(a.GetSize(), P(3));
    EXPECT_EQ(a.GetAt(3), P(3));
    a.InsertAt(1, P(4), 2);
    ASSERT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a.GetAt(1), P(4));
    EXPECT_EQ(a.GetAt(2), P(4));
    EXPECT_EQ(a.GetAt(3), P(0));
    a.InsertAt(8, P(5));  // past the end: the gap is null
    ASSERT_EQ(a.GetSize(), 9);
    EXPECT_EQ(a.GetAt(7), nullptr);
    EXPECT_EQ(a.GetAt(8), P(5));
}

TEST(PtrArray, InsertArrayRemoveAndRemoveAll) {
    GPtrArray a, b;
    a.SetAtGrow(0, P(0));
    a.SetAtGrow(1, P(1));
    b.SetAtGrow(0, P(5));
    b.SetAtGrow(1, P(6));
    a.InsertAt(1, b);
    ASSERT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a.GetAt(0), P(0));
    EXPECT_EQ(a.GetAt(1), P(5));
    EXPECT_EQ(a.GetAt(2), P(6));
    EXPECT_EQ(a.GetAt(3), P(1));
    a.RemoveAt(1, 2);
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a.GetAt(1), P(1));
    // The size stays 2, so this only sets the step, which must outlive RemoveAll although the
    // storage does not.
    a.SetSize(2, 7);
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.GetCapacity(), 0);
    EXPECT_EQ(a.GetGrowBy(), 7);
    EXPECT_EQ(a.GetAt(0), nullptr);
}

struct Counted {
    explicit Counted(int& c) : count(c) {}
    ~Counted() { ++count; }
    int& count;
};

TEST(TArray, ThousandEntriesInOneBlockThenOneStep) {
    GTArray<Counted> list(1000);
    int destroyed = 0;
    Counted one(destroyed);
    for (int i = 0; i < 1000; ++i) list.Append(&one);
    EXPECT_EQ(list.GetCapacity(), 1000);
    list.Append(&one);
    EXPECT_EQ(list.GetCapacity(), 2000);
    EXPECT_EQ(list.GetCount(), 1001);
    for (int i = 1001; i < 5500; ++i) list.Append(&one);
    EXPECT_EQ(list.GetCapacity(), 6000);
    EXPECT_EQ(list.GetAt(5499), &one);
    EXPECT_EQ(list.Grow(0), nullptr);
    // Needed before the list goes out of scope: its destructor deletes listed elements, and this
    // one lives on the stack and is listed 5500 times.
    list.Clear();  // entries are forgotten, not destroyed
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(destroyed, 0);
}

TEST(TArray, DestructorDestroysListedElements) {
    int destroyed = 0;
    {
        GTArray<Counted> list(1000);
        list.Append(new Counted(destroyed));
        list.Append(nullptr);
        list.Append(new Counted(destroyed));
    }
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace isolith

// The working object's life through the exported functions.
#include <gtest/gtest.h>

#include "isolith.h"

namespace {

TEST(Lifecycle, DeleteWithoutObjectIsRefused) { EXPECT_EQ(ContourDelete(), -1); }

TEST(Lifecycle, SecondCreateIsRefusedAndKeepsTheFirst) {
    ASSERT_EQ(ContourCreate(), 0);
    EXPECT_EQ(ContourCreate(), -1);
    EXPECT_EQ(ContourDelete(), 0);
    EXPECT_EQ(ContourDelete(), -1);
}

TEST(Lifecycle, ObjectCanBeCreatedAgainAfterDelete) {
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(ContourCreate(), 0);
        ASSERT_EQ(ContourDelete(), 0);
    }
}

}  // namespace

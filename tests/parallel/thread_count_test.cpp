// The thread-count setting: its default, the setter's range, the text of the
// environment variable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "parallel/thread_count.h"

namespace {

// Leaves the setting at its default whatever a test does.
struct ThreadCountTest : ::testing::Test {
    ~ThreadCountTest() override { parallel::SetJobThreads(0); }
};

TEST(ThreadCountText, OnlyPlainCountsInRange) {
    struct Case {
        const char* text;
        int count;
    };
    const Case cases[] = {
        {"1", 1},     {"8", 8},   {"256", 256}, {"007", 7},
        {nullptr, 0}, {"", 0},    {"0", 0},     {"257", 0},
        {"-1", 0},    {"+4", 0},  {" 4", 0},    {"4 ", 0},
        {"4x", 0},    {"3.5", 0}, {"0x10", 0},  {"99999999999999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parallel::ThreadCountFromText(c.text), c.count) << (c.text ? c.text : "(none)");
}

TEST_F(ThreadCountTest, SetterTakesZeroToCapAndRefusesTheRest) {
    struct Case {
        int set;
        int result;
    };
    const Case cases[] = {{1, 0}, {16, 0}, {parallel::kMaxThreads, 0}, {-1, -1}, {parallel::kMaxThreads + 1, -1}};
    for (const Case& c : cases) {
        ASSERT_EQ(parallel::SetJobThreads(7), 0);
        EXPECT_EQ(parallel::SetJobThreads(c.set), c.result) << c.set;
        // A refused count leaves the previous one in force.
        EXPECT_EQ(parallel::JobThreads(), c.result == 0 ? c.set : 7) << c.set;
    }
}

TEST_F(ThreadCountTest, ZeroReturnsToTheDefault) {
    const int byDefault = parallel::JobThreads();
    EXPECT_GE(byDefault, 1);
    EXPECT_LE(byDefault, parallel::kMaxThreads);
    ASSERT_EQ(parallel::SetJobThreads(3), 0);
    ASSERT_EQ(parallel::SetJobThreads(0), 0);
    EXPECT_EQ(parallel::JobThreads(), byDefault);
}

// Run by CTest with ISOLITH_THREADS set (see CMakeLists.txt): a valid value is
// the default, anything else leaves the machine's count.
TEST(ThreadsVariable, DefaultFollowsAValidValue) {
    const char* value = std::getenv(parallel::kThreadsVariable);
    if (!value) GTEST_SKIP() << "run without the variable";
    const int fromText = parallel::ThreadCountFromText(value);
    const unsigned hardware = std::thread::hardware_concurrency();
    const int machine = hardware == 0 ? 1 : std::min<int>(static_cast<int>(hardware), parallel::kMaxThreads);
    EXPECT_EQ(parallel::JobThreads(), fromText > 0 ? fromText : machine) << "ISOLITH_THREADS=" << value;
    // The setter still wins over the variable.
    ASSERT_EQ(parallel::SetJobThreads(2), 0);
    EXPECT_EQ(parallel::JobThreads(), 2);
    parallel::SetJobThreads(0);
}

}  // namespace

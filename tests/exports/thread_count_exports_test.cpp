// The thread-count extension of each library: a setting of the library, not
// of its working object, so it answers with or without one.
#include <gtest/gtest.h>

#include "isolith_ext.h"
#include "sparsegrid_ext.h"

namespace {

struct Setter {
    const char* name;
    int (*set)(int);
};

int SetIsolith(int count) {
    return IsolithSetThreadCount(count);
}
int SetSparsegrid(int count) {
    return SparsegridSetThreadCount(count);
}

const Setter kSetters[] = {{"IsolithSetThreadCount", SetIsolith}, {"SparsegridSetThreadCount", SetSparsegrid}};

// Counts out of range: tests/bad_inputs.
TEST(ThreadCountExports, TakeZeroToTheCap) {
    for (const Setter& setter : kSetters) {
        for (int count : {1, 16, 256, 0}) EXPECT_EQ(setter.set(count), 0) << setter.name << "(" << count << ")";
    }
}

TEST(ThreadCountExports, NeedNoWorkingObject) {
    ASSERT_EQ(ContourCreate(), 0);
    ASSERT_EQ(InvDstCreate(), 0);
    for (const Setter& setter : kSetters) EXPECT_EQ(setter.set(2), 0) << setter.name;
    ContourDelete();
    InvDstDelete();
    for (const Setter& setter : kSetters) {
        EXPECT_EQ(setter.set(3), 0) << setter.name;
        EXPECT_EQ(setter.set(0), 0) << setter.name;
    }
}

}  // namespace

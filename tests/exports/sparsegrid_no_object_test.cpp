// Without a gridder object every export gives its stated no-object answer.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "sparsegrid.h"

namespace {

// One export with its arguments bound. The answer is held as a double so that exports returning
// int and double fit the same table; small integers such as -1 convert exactly, so comparing with
// == is sound.
struct Case {
    const char* name;
    std::function<double()> call;
    double expected;
};

// Found by gtest through the parameter's type; a failure then shows the export's name instead of
// the object's raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The one input array stands in for coordinates, values and weights alike. The output arrays are
// shared by all cases.
double a[4] = {0, 1, 2, 3}, out[4];
int flags[4] = {1, 1, 1, 1}, counts[4];

// The answers differ by kind of call. InvDstIsFinish gives 1, so a loop that waits for it ends at
// once even though nothing was started.
const Case kCases[] = {
    {"InvDstDelete", [] { return InvDstDelete(); }, -1},
    {"InvDstSetData", [] { return InvDstSetData(4, a, a, a); }, -1},
    {"InvDstSetDataWithWeights", [] { return InvDstSetDataWithWeights(4, a, a, a, a); }, -1},
    {"InvDstSetGrid", [] { return InvDstSetGrid(2, a, 2, a); }, -1},
    {"InvDstSetGridEx", [] { return InvDstSetGridEx(2, a, 2, a, flags); }, -1},
    {"InvDstSetNearestPoints", [] { return InvDstSetNearestPoints(3); }, -1},
    {"InvDstSetPower", [] { return InvDstSetPower(3); }, 0.0},
    {"InvDstSetSearchRadius", [] { return InvDstSetSearchRadius(3); }, 0.0},
    {"InvDstSetTolerance", [] { return InvDstSetTolerance(3); }, 0.0},
    {"InvDstSetPlateauRadius", [] { return InvDstSetPlateauRadius(3); }, 0.0},
    {"InvDstSetMissingValue", [] { return InvDstSetMissingValue(3); }, 0.0},
    {"InvDstGetNearestPoints", [] { return InvDstGetNearestPoints(); }, -1},
    {"InvDstGetPower", [] { return InvDstGetPower(); }, 0.0},
    {"InvDstGetSearchRadius", [] { return InvDstGetSearchRadius(); }, 0.0},
    {"InvDstGetTolerance", [] { return InvDstGetTolerance(); }, 0.0},
    {"InvDstCalculateInThread", [] { return InvDstCalculateInThread(); }, -1},
    {"InvDstGetCurrentProgress", [] { return InvDstGetCurrentProgress(); }, 0},
    {"InvDstIsFinish", [] { return InvDstIsFinish(); }, 1},
    {"InvDstCancel", [] { return InvDstCancel(); }, 0},
    {"InvDstGetValues", [] { return InvDstGetValues(out); }, -1},
    {"InvDstGetNumbers", [] { return InvDstGetNumbers(counts); }, -1},
};

// Creates no gridder, and nothing in the tests here does: the answers hold only while none exists.
class NoGridder : public ::testing::TestWithParam<Case> {};

TEST_P(NoGridder, GivesItsNoObjectAnswer) {
    // Set again for each case, since the arrays are shared. A call that wrote through its pointer
    // despite having no object would change the 42.
    out[0] = 42.0;
    counts[0] = 42;
    EXPECT_EQ(GetParam().call(), GetParam().expected);
    EXPECT_EQ(out[0], 42.0);
    EXPECT_EQ(counts[0], 42);
}

INSTANTIATE_TEST_SUITE_P(EveryExport, NoGridder, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// A row added to or dropped from the table must come with a change of this number.
TEST(NoGridder, CoversEveryExportButCreate) {
    EXPECT_EQ(std::size(kCases), 21u);
}

}  // namespace

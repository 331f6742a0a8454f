/*
 * Checks how a side's name becomes its number, 3 to 6, and that text other than exactly one of the
 * four names, in whatever capitals, gives -1.
 */
#include "isolith/axes/side.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace isolith {
namespace {

struct SideCase {
    std::string name;
    int expected;
};

TEST(ParseSide, NamesInAnyCapitalsAndNothingElse) {
    const SideCase cases[] = {
        {"left", 3},   {"right", 4},  {"top", 5},     {"bottom", 6}, {"LEFT", 3}, {"Left", 3},   {"BoTtOm", 6},
        {"left ", -1}, {" left", -1}, {"middle", -1}, {"", -1},      {"lef", -1}, {"lefty", -1},
    };
    for (const SideCase& c : cases) EXPECT_EQ(ParseSide(c.name.c_str()), c.expected) << '"' << c.name << '"';
}

TEST(ParseSide, LongNamesAreRefusedBeforeComparing) {
    // Both lengths give the same -1, as does the null pointer below, so a caller cannot tell the
    // reasons apart.
    EXPECT_EQ(ParseSide(std::string(56, 'x').c_str()), -1);
    EXPECT_EQ(ParseSide(std::string(57, 'x').c_str()), -1);
    // No terminator within the 57 characters: nothing beyond them is read.
    const std::vector<char> unterminated(57, 'L');
    EXPECT_EQ(ParseSide(unterminated.data()), -1);
    EXPECT_EQ(ParseSide(nullptr), -1);
}

}  // namespace
}  // namespace isolith

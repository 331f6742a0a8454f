/*
 * Feeds small grid texts to ReadAscGrid through a string stream and compares either the resulting
 * coordinates, values and validity flags or the exact error message. Read serves the good inputs,
 * and ErrorOf wraps it for the bad ones, so both take the same path through the reader. The last
 * test repeats an error case under a memory limit.
 */
#include "tools/contourmap/asc_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "error_text.h"
#include "memory_limit.h"

namespace contourmap {
namespace {

Grid Read(const std::string& text) {
    std::istringstream in(text);
    return ReadAscGrid(in, "g.asc");
}

std::string ErrorOf(const std::string& text) {
    return ErrorText([&] { Read(text); });
}

// 3 columns, 2 rows; the file lists the northern row first.
const char* kGrid =
    "ncols 3\nnrows 2\nxllcorner 10\nyllcorner 20\ncellsize 2\nNODATA_value -9999\n"
    "1 2 3\n4 -9999 6\n";

TEST(AscReader, NorthernRowComesLastAndNodataIsInvalid) {
    Grid g = Read(kGrid);
    ASSERT_EQ(g.nx, 3);
    ASSERT_EQ(g.ny, 2);
    // The header gives the corner of the outer cell, so the first centre lies half a cell further
    // in: 10 + 2 / 2 = 11, then steps of 2.
    EXPECT_EQ(g.x, (std::vector<double>{11, 13, 15}));  // cell centres
    EXPECT_EQ(g.y, (std::vector<double>{21, 23}));
    // Values run west to east, southern row first, so the file's second line leads. The NODATA
    // node holds 0 here, and only its flag in valid tells it from a real zero.
    EXPECT_EQ(g.z, (std::vector<double>{4, 0, 6, 1, 2, 3}));
    EXPECT_EQ(g.valid, (std::vector<int>{1, 0, 1, 1, 1, 1}));
}

TEST(AscReader, CentreRegistrationAndWrappedRows) {
    // With centre registration the origin is used without the half-cell shift. Rows are filled by
    // count, not by line: 1 2 is the northern row and 3 4 the southern one, though a line break
    // splits it.
    Grid g = Read("ncols 2\nnrows 2\nxllcenter 0\nyllcenter 0\ncellsize 1\n1 2 3\n4\n");
    EXPECT_EQ(g.x, (std::vector<double>{0, 1}));
    EXPECT_EQ(g.z, (std::vector<double>{3, 4, 1, 2}));
    EXPECT_EQ(g.valid, (std::vector<int>{1, 1, 1, 1}));
}

TEST(AscReader, MessagesNameTheProblem) {
    const std::string head = "ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n";
    struct Case {
        std::string input;
        const char* message;
    } cases[] = {
        {head + "1 2 3\n4 5\n", "g.asc:7: the header promises 3 x 2 = 6 values, the file ends after 5"},
        {head + "1 2 3\n4 5 6 7\n", "g.asc:7: more values than the header's 3 x 2 = 6 values"},
        {head + "1 2 3\n4 x 6\n", "g.asc:7: row 2, column 2: 'x' is not a number"},
        {"ncols 3\nnrows 1\n", "g.asc:2: nrows must be a whole number from 2 to 50000000"},
        {"ncols 2.5\nnrows 2\n", "g.asc:1: ncols must be a whole number from 2 to 50000000"},
        {"ncols 1e300\nnrows 2\n", "g.asc:1: ncols must be a whole number from 2 to 50000000"},
        {"ncols 3\nnrows -1e300\n", "g.asc:2: nrows must be a whole number from 2 to 50000000"},
        {"ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\n1 2 3\n",
         "g.asc: header needs a positive cellsize (or dx and dy)"},
        {"ncols 3\nnrows 2\ncellsize 1\nyllcorner 0\n1 2 3\n", "g.asc: header lacks xllcorner"},
        {"ncols three\n", "g.asc:1: header entry ncols needs a number, found 'three'"},
        {"ncols 100000\nnrows 100000\n", "g.asc: 100000 x 100000 nodes is more than this program handles (50000000)"},
        {head + "NODATA_value 0\n0 0 0\n0 0 0\n", "g.asc: every node holds the NODATA value"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.input), c.message) << c.input;
}

// A header of 7071 x 7071 nodes over three values once took 591 MB before the
// first value was read; now the read ends with the header's own message
// within 64 MB.
TEST(AscReader, AHeaderPromisingMuchCostsNothingBeforeTheValues) {
    if (!CONTOURMAP_MEMORY_LIMITS) GTEST_SKIP() << "no memory limit under the sanitizers";
    const std::string text = "ncols 7071\nnrows 7071\nxllcorner 0\nyllcorner 0\ncellsize 1\n1 2 3\n";
    // 7071 x 7071 = 49999041 stays just under the limit of 50000000, so the header is accepted and
    // the missing values must end the read. The doubles of z alone would need about 400 MB.
    EXPECT_TRUE(SucceedsWithin(64u << 20, [&] {
        return ErrorOf(text) == "g.asc:6: the header promises 7071 x 7071 = 49999041 values, the file ends after 3";
    }));
}

}  // namespace
}  // namespace contourmap

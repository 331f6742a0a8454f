/*
 * Feeds CSV text to the reader and checks either the samples that come back or the exact wording
 * of the error. Text goes in through Read, which names its stream s.csv, so the expected messages
 * begin with that name; ErrorOf wraps Read and keeps just the error's text. One test opens a path
 * on disk instead and expects the system's reason in the message.
 */
#include "tools/contourmap/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "error_text.h"
#include "memory_limit.h"

namespace contourmap {
namespace {

Samples Read(const std::string& text) {
    std::istringstream in(text);
    return ReadCsvSamples(in, "s.csv");
}

// Input that parses comes back as "no error", so a case accepted by mistake shows up as a mismatch
// of text.
std::string ErrorOf(const std::string& text) {
    return ErrorText([&] { Read(text); });
}

TEST(CsvReader, ReadsEverySeparatorWithOrWithoutHeader) {
    // The five inputs spell the same two rows, so one set of expectations serves them all. Between
    // them they cover commas, semicolons, tabs with CRLF line ends, runs of spaces after a comment
    // and a blank line, and a UTF-8 byte order mark before quoted names.
    const char* inputs[] = {
        "1,2,3\n4,5,6\n",
        "x;y;value\n1;2;3\n4;5;6\n",
        "1\t2\t3\r\n4\t5\t6\r\n",
        "# comment\n\n  1  2   3\n4 5 6\n",
        "\xEF\xBB\xBF\"x\",\"y\",\"z\"\n1,2,3\n4,5,6\n",
    };
    for (const char* input : inputs) {
        Samples s = Read(input);
        ASSERT_EQ(s.size(), 2u) << input;
        EXPECT_EQ(s.x, (std::vector<double>{1, 4})) << input;
        EXPECT_EQ(s.y, (std::vector<double>{2, 5})) << input;
        EXPECT_EQ(s.value, (std::vector<double>{3, 6})) << input;
        EXPECT_TRUE(s.weight.empty()) << input;
    }
}

TEST(CsvReader, HeaderNamesPickTheColumnsInAnyOrder) {
    // x is the 1 of the fourth field, y the 2 of the third and the value the 3 of the second; the
    // 7 under id must not reach any of them.
    Samples s = Read("id,Value,Northing,Easting,weight\n7,3,2,1,0.5\n");
    EXPECT_EQ(s.x[0], 1);
    EXPECT_EQ(s.y[0], 2);
    EXPECT_EQ(s.value[0], 3);
    EXPECT_EQ(s.weight, std::vector<double>{0.5});
}

TEST(CsvReader, FourthColumnIsTheWeight) {
    Samples s = Read("1,2,3,0.25\n4,5,6,2\n");
    EXPECT_EQ(s.weight, (std::vector<double>{0.25, 2}));
}

TEST(CsvReader, MessagesNameFileLineAndField) {
    struct Case {
        const char* input;
        const char* message;
    } cases[] = {
        {"x,y,value\n1,2,3\n1,abc,3\n", "s.csv:3: field 2 (y): 'abc' is not a number"},
        {"1,2,3\n1,2\n", "s.csv:2: expected 3 fields (x, y, value), found 2"},
        {"1,2,3,1\n1,2,3\n", "s.csv:2: expected 4 fields (x, y, value, weight), found 3"},
        {"1,2,3,-1\n", "s.csv:1: field 4 (weight): a weight must not be negative"},
        {"1,2,nan\n", "s.csv:1: field 3 (value): 'nan' is not a number"},
        // Numbers out of range are no header, and no number either.
        {"1e999,1e999,1e999\n1,2,3\n", "s.csv:1: field 1 (x): '1e999' is not a number"},
        {"x;y;value\n1e999;nan;inf\n", "s.csv:2: field 1 (x): '1e999' is not a number"},
        // Decimal commas in a comma-separated file.
        {"x,y,value\n1,5,2,5,3,5\n",
         "s.csv:2: 6 fields, more than the header's 3 (decimal commas in a "
         "comma-separated file?)"},
        {"1,2,3\n4,5,6\n1,5,2,5,3,5\n",
         "s.csv:3: 6 fields, more than the first row's 3 (decimal commas in a "
         "comma-separated file?)"},
        {"1,2,\n", "s.csv:1: field 3 (value): '' is not a number"},
        {"x,y,value\n# nothing\n", "s.csv: no samples: the file holds no data rows"},
        {"", "s.csv: no samples: the file holds no data rows"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.input), c.message) << c.input;
}

// A line of 8 MB holds 4 million fields; only the four used are kept, so it
// reads within 64 MB (once it took some 32 bytes a field).
TEST(CsvReader, AVeryLongLineKeepsOnlyTheFieldsUsed) {
    if (!CONTOURMAP_MEMORY_LIMITS) GTEST_SKIP() << "no memory limit under the sanitizers";
    // The line is built ahead of the limited call, but the added newline and the string stream
    // each copy its 8 MB inside that call.
    std::string line = "1,2,3,0.5";
    line.reserve(8u << 20);
    while (line.size() + 2 < (8u << 20)) line += ",7";
    EXPECT_TRUE(SucceedsWithin(64u << 20, [&] {
        Samples s = Read(line + "\n");
        return s.size() == 1 && s.value[0] == 3 && s.weight == std::vector<double>{0.5};
    }));
}

TEST(CsvReader, MissingFileNamesIt) {
    try {
        ReadCsvFile("/nonexistent/dir/samples.csv");
        FAIL();
    } catch (const InputError& error) {
        EXPECT_EQ(std::string(error.what()), "/nonexistent/dir/samples.csv: cannot open: No such file or directory");
    }
}

}  // namespace
}  // namespace contourmap

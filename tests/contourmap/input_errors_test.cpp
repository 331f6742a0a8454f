// The built program on inputs it must refuse: a message naming the problem,
// a non-zero status, no crash and no file left behind.
#include <gtest/gtest.h>

#include "program_run.h"

namespace contourmap {
namespace {

const char* kAscHead = "ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n";

TEST(ContourmapInputErrors, EachGetsItsMessageAndNoPicture) {
    struct Case {
        const char* file;
        std::string content;  // empty: the file is not made
        std::string message;
    } cases[] = {
        {"missing.csv", "", "contourmap: missing.csv: cannot open: No such file or directory\n"},
        {"text.csv", "x,y,value\n1,2,3\n4,five,6\n", "contourmap: text.csv:3: field 2 (y): 'five' is not a number\n"},
        {"empty.csv", "x,y,value\n", "contourmap: empty.csv: no samples: the file holds no data rows\n"},
        {"short.asc", std::string(kAscHead) + "1 2 3\n4 5\n",
         "contourmap: short.asc:7: the header promises 3 x 2 = 6 values, the file ends after 5\n"},
        {"long.asc", std::string(kAscHead) + "1 2 3\n4 5 6\n7 8 9\n",
         "contourmap: long.asc:8: more values than the header's 3 x 2 = 6 values\n"},
        {"far.asc", "ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1e308\n1 2\n3 4\n",
         "contourmap: the grid would reach from (5e+307, 5e+307) to (1.5e+308, 1.5e+308), too far for coordinates "
         "to be computed; give a smaller --cell or --extent\n"},
        {"wide.csv", "x,y,value\n-1e308,0,1\n1e308,0,2\n0,10,3\n",
         "contourmap: the grid would reach from (-1e+308, 0) to (1e+308, 10), too far for coordinates to "
         "be computed; give a smaller --cell or --extent\n"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's files out of the next one's listing.
        ScratchFolder folder;
        if (!c.content.empty()) folder.Write(c.file, c.content);
        ProgramRun run = RunContourmap(folder.path(), {c.file, "map.png"});
        // Status 1 stands for bad input; mistakes in the command line itself give 2.
        EXPECT_EQ(run.status, 1) << c.file;
        EXPECT_EQ(run.err, c.message) << c.file;
        EXPECT_EQ(run.out, "") << c.file;
        // Only the input may remain, so a map.png begun before the error was noticed would fail
        // here.
        std::vector<std::string> expected;
        if (!c.content.empty()) expected.push_back(c.file);
        EXPECT_EQ(folder.Entries(), expected) << c.file;
    }
}

TEST(ContourmapInputErrors, UsageMistakesPointToHelp) {
    ScratchFolder folder;
    // in.csv is deliberately not made: the complaint about map.gif shows that the output name is
    // judged before the input is opened.
    ProgramRun run = RunContourmap(folder.path(), {"in.csv", "map.gif"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "contourmap: map.gif: the output must end in .png, .jpg or .jpeg, or name a vector format (.gpkg, "
              ".geojson, .shp, .fgb, ..., or -f FORMAT)\n"
              "(contourmap --help shows the options)\n");
    EXPECT_EQ(RunContourmap(folder.path(), {}).status, 2);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(ContourmapInputErrors, HelpExplainsTheDemo) {
    ScratchFolder folder;
    ProgramRun run = RunContourmap(folder.path(), {"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("contourmap demo [OUTPUT.png]"), std::string::npos);
    // Help that was asked for is a success and goes to standard output, so nothing may appear on
    // the error stream.
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace contourmap

// The built program's outputs: never one of its inputs or each other, all
// committed or none, and names as long as the folder allows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "program_run.h"

namespace contourmap {
namespace {

namespace fs = std::filesystem;

// Runs the built program on a five-point sample, in a fresh scratch folder for each run, then
// judges it by exit status, error text and the folder's sorted entries. The listings are compared
// whole, so a leftover temporary file or an unexpected output fails a test just as a missing one
// does. Status 2 goes with a request refused before writing, status 1 with outputs that could not
// be moved into place, and 0 with success.
const char* kSamples = "x,y,value\n0,0,1\n10,0,2\n0,10,3\n10,10,4\n5,5,9\n";

// A file that cannot be opened reads as an empty string, so a missing file shows up as a text
// mismatch.
std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ContourmapOutputs, AnOutputNamingAnInputOrAnotherOutputIsRefused) {
    // The cases reach one file by the same spelling, by a path through sub/.., as two outputs with
    // one name, by a hard link and as the background.
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"s.csv", "map.png", "--geojson", "s.csv"},
         "contourmap: the vector output s.csv would overwrite the input s.csv\n"},
        {{"s.csv", "map.png", "--geojson", "./sub/../s.csv"},
         "contourmap: the vector output ./sub/../s.csv would overwrite the input s.csv\n"},
        {{"s.csv", "map.png", "--geojson", "map.png"},
         "contourmap: the vector output map.png and the picture map.png are the same file\n"},
        {{"s.csv", "map.png", "--write-grid", "link.asc"},
         "contourmap: --write-grid link.asc would overwrite the input s.csv\n"},
        {{"s.csv", "s.csv.png", "--background", "s.csv.png"},
         "contourmap: the picture s.csv.png would overwrite the background s.csv.png\n"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        folder.Write("s.csv", kSamples);
        folder.Write("s.csv.png", "not a picture");
        // The path ./sub/../s.csv resolves only when sub exists.
        fs::create_directory(folder / "sub");
        // link.asc becomes a second name for the file s.csv, which no comparison of paths can
        // reveal.
        ASSERT_EQ(link((folder / "s.csv").c_str(), (folder / "link.asc").c_str()), 0);
        ProgramRun run = RunContourmap(folder.path(), c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, c.message + "(contourmap --help shows the options)\n");
        EXPECT_EQ(Text(folder / "s.csv"), kSamples);
        // map.png is missing from the list, so the refusal leaves no output behind, not even an
        // empty one.
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.asc", "s.csv", "s.csv.png", "sub"}));
    }
}

// The vector output's name is held by a folder, so it cannot be moved into
// place: the old picture stays as it was.
TEST(ContourmapOutputs, AVectorOutputThatCannotBeCommittedKeepsTheOldPicture) {
    ScratchFolder folder;
    folder.Write("s.csv", kSamples);
    folder.Write("map.png", "old picture");
    fs::create_directory(folder / "bands.geojson");
    ProgramRun run = RunContourmap(folder.path(), {"s.csv", "map.png", "--geojson", "bands.geojson"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("bands.geojson: cannot move the finished file into place: it is a folder"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Text(folder / "map.png"), "old picture");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"bands.geojson", "map.png", "s.csv"}));
}

TEST(ContourmapOutputs, NamesOfUpTo255CharactersWork) {
    for (std::size_t length : {247u, 251u, 255u}) {
        ScratchFolder folder;
        folder.Write("s.csv", kSamples);
        // The four characters of the extension count too: 251 letters and .png make 255.
        const std::string picture = std::string(length - 4, 'p') + ".png";
        const std::string grid = std::string(length - 4, 'g') + ".tif";
        ProgramRun run = RunContourmap(folder.path(), {"s.csv", picture, "--write-grid", grid, "-q"});
        EXPECT_EQ(run.status, 0) << length << ": " << run.err;
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{grid, picture, "s.csv"})) << length;
    }
}

// GeoJSON puts the isolines into a second file whose name adds "_isolines"
// to the one given; when that is too long, nothing is begun.
TEST(ContourmapOutputs, ALayerFileNameTooLongIsRefusedBeforeWriting) {
    ScratchFolder folder;
    folder.Write("s.csv", kSamples);
    // 247 letters and .geojson make 255, which fits; _isolines adds 9 and gives the 264 in the
    // message.
    const std::string vector = std::string(247, 'v') + ".geojson";
    ProgramRun run = RunContourmap(folder.path(), {"s.csv", "map.png", "--geojson", vector});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("_isolines.geojson: a name of 264 characters is longer than its folder takes (255)"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"s.csv"});
}

}  // namespace
}  // namespace contourmap

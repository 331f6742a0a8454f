/*
 * Exercises outputs that are built in a hidden folder beside their target and moved out by
 * CommitTogether, several at a time. The tests fill the folder through Inside, then commit or let
 * the scope end, and compare the scratch folder's entries afterwards, when the destructors have
 * run and the hidden folders must be gone.
 */
#include "tools/contourmap/pending_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "scratch_folder.h"
#include "tools/contourmap/input_error.h"

namespace contourmap {
namespace {

namespace fs = std::filesystem;

std::string Text(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PendingFolder, FilesAppearOnlyOnCommitFromAPrivateFolder) {
    ScratchFolder folder;
    {
        PendingFolder pending(folder / "roads.shp");
        std::ofstream(pending.Inside("roads.shp")) << "a";
        std::ofstream(pending.Inside("roads.dbf")) << "b";
        ASSERT_EQ(folder.Entries().size(), 1u);  // the hidden folder
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with .pending-.
        EXPECT_EQ(folder.Entries()[0].rfind(".pending-", 0), 0u);
        struct stat hidden {};
        ASSERT_EQ(stat(pending.hidden().c_str(), &hidden), 0);
        // The mask keeps the nine permission bits; 0700 gives rights to the owner alone.
        EXPECT_EQ(hidden.st_mode & 0777, 0700u);
        CommitTogether({&pending});
    }
    // Both files arrive, though the constructor was given only roads.shp: what was made through
    // Inside is moved.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"roads.dbf", "roads.shp"}));
    {
        PendingFolder abandoned(folder / "other.gpkg");
        std::ofstream(abandoned.Inside("other.gpkg")) << "c";
    }
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"roads.dbf", "roads.shp"}));
}

TEST(PendingFolder, CommitReplacesAnOldResultAndAnAbandonedOneKeepsIt) {
    ScratchFolder folder;
    folder.Write("map.png", "old");
    {
        PendingFolder abandoned(folder / "map.png");
        std::ofstream(abandoned.Inside("map.png")) << "half";
    }
    EXPECT_EQ(Text(folder / "map.png"), "old");
    {
        PendingFolder pending(folder / "map.png");
        std::ofstream(pending.Inside("map.png")) << "new";
        // A null entry is passed over, so a caller can list an output that was not asked for.
        CommitTogether({&pending, nullptr});
    }
    EXPECT_EQ(Text(folder / "map.png"), "new");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"map.png"});
}

// The second output cannot be moved (a folder holds its name), so the first,
// already moved, is taken back and the file it replaced returns.
TEST(PendingFolder, ACommitThatFailsReplacesNothing) {
    ScratchFolder folder;
    folder.Write("map.png", "old picture");
    fs::create_directory(folder / "bands.geojson");
    folder.Write("bands.geojson/kept", "x");
    {
        PendingFolder picture(folder / "map.png"), vector(folder / "bands.geojson"), grid(folder / "grid.tif");
        std::ofstream(picture.Inside("map.png")) << "new picture";
        std::ofstream(grid.Inside("grid.tif")) << "grid";
        std::ofstream(vector.Inside("bands.geojson")) << "{}";
        // The vector stands last in the list, so an output that replaces a file and one that is
        // new both come before the failure.
        EXPECT_THROW(CommitTogether({&picture, &grid, &vector}), RunError);
    }
    EXPECT_EQ(Text(folder / "map.png"), "old picture");
    EXPECT_TRUE(fs::is_directory(folder / "bands.geojson"));
    // grid.tif had no earlier file to bring back, so after the failure there must be no such name.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"bands.geojson", "map.png"}));
}

TEST(PendingFolder, NamesNearTheFolderLimitFit) {
    ScratchFolder folder;
    const std::string name = std::string(251, 'm') + ".png";
    {
        PendingFolder pending(folder / name);
        std::ofstream(pending.Inside(name)) << "p";
        CommitTogether({&pending});
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{name});
}

TEST(PendingFolder, AMissingFolderIsRefused) {
    ScratchFolder folder;
    EXPECT_THROW(PendingFolder(folder / "missing/x.gpkg"), InputError);
}

}  // namespace
}  // namespace contourmap

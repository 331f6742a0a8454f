#include "tools/contourmap/pending_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scratch_folder.h"

namespace contourmap {
namespace {

namespace fs = std::filesystem;

TEST(PendingFolder, FilesAppearOnlyOnCommit) {
    ScratchFolder folder;
    {
        PendingFolder pending(folder / "roads.shp");
        std::ofstream(pending.Inside("roads.shp")) << "a";
        std::ofstream(pending.Inside("roads.dbf")) << "b";
        ASSERT_EQ(folder.Entries().size(), 1u);  // the hidden folder
        EXPECT_EQ(folder.Entries()[0].rfind(".roads.shp.", 0), 0u);
        pending.Commit();
    }
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"roads.dbf", "roads.shp"}));
    {
        PendingFolder abandoned(folder / "other.gpkg");
        std::ofstream(abandoned.Inside("other.gpkg")) << "c";
    }
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"roads.dbf", "roads.shp"}));
}

TEST(PendingFolder, AMissingFolderIsRefused) {
    ScratchFolder folder;
    EXPECT_THROW(PendingFolder(folder / "missing/x.gpkg"), std::exception);
}

}  // namespace
}  // namespace contourmap

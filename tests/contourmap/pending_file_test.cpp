/*
 * Checks that output written to a temporary name reaches its target on Commit and is discarded
 * when the object dies without it. The tests write through temporary(), let the scope end, and
 * then count the folder's entries, so they see what the destructor left as well.
 */
#include "tools/contourmap/pending_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/contourmap/input_error.h"

namespace contourmap {
namespace {

namespace fs = std::filesystem;

class PendingFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("pending_file_test_" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::size_t Entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {})); }
    fs::path folder_;
};

TEST_F(PendingFileTest, AppearsOnlyWhenCommitted) {
    const std::string target = (folder_ / "map.png").string();
    {
        PendingFile file(target);
        // A rename within one folder stays on one file system, so no copying is needed.
        EXPECT_EQ(fs::path(file.temporary()).parent_path(), folder_);
        EXPECT_EQ(fs::path(file.temporary()).extension(), ".png");
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before Commit.
        std::ofstream(file.temporary()) << "picture";
        EXPECT_FALSE(fs::exists(target));
        file.Commit();
    }
    EXPECT_EQ(Entries(), 1u);
    std::ifstream in(target);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "picture");
}

TEST_F(PendingFileTest, UncommittedFileLeavesNothingAndKeepsAnOldResult) {
    const std::string target = (folder_ / "map.png").string();
    std::ofstream(target) << "old";
    {
        PendingFile file(target);
        std::ofstream(file.temporary()) << "half";
    }
    EXPECT_EQ(Entries(), 1u);
    std::ifstream in(target);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "old");
}

TEST_F(PendingFileTest, MissingFolderIsAnInputError) {
    EXPECT_THROW(PendingFile((folder_ / "no" / "map.png").string()), InputError);
}

}  // namespace
}  // namespace contourmap

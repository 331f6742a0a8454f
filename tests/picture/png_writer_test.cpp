// The PNG writer's own filtering and banded compression: the files decode to
// the pixels given, carry the rows libpng itself would filter, and come out
// byte for byte the same whatever the number of threads.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "isolith/canvas/png_writer.h"
#include "parallel/thread_count.h"
#include "png_file_parts.h"
#include "read_back.h"
#include "test_folder.h"
#include "test_pictures.h"

namespace isolith {
namespace {

constexpr int kThreadCounts[] = {1, 2, 3, 16};

struct PngWriterTest : ::testing::Test {
    ~PngWriterTest() override { parallel::SetJobThreads(0); }

    // Writes the picture with that many threads; returns the file's path.
    std::string Write(const TestPicture& picture, int threads) {
        EXPECT_EQ(parallel::SetJobThreads(threads), 0);
        std::string path = dir / picture.name + "_" + std::to_string(threads) + ".png";
        EXPECT_TRUE(WritePngFile(path.c_str(), picture.width, picture.height, picture.bgr.data())) << path;
        return path;
    }

    TestFolder dir{"png_writer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
};

std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(PngWriterTest, DecodesToThePixelsGiven) {
    for (const TestPicture& picture : TestPictures()) {
        for (int threads : {1, 16}) {
            const std::string path = Write(picture, threads);
            const ReadPicture png = ReadPng(path);
            ASSERT_TRUE(IsRgbPicture(png, picture.width, picture.height)) << path;
            EXPECT_EQ(png.pixels, RgbOf(picture)) << path;

            const PngFileParts parts = TakePngApart(path);
            ASSERT_TRUE(parts.ok) << path << ": " << parts.error;
            ASSERT_GE(parts.chunkNames.size(), 3u);
            EXPECT_EQ(parts.chunkNames.front(), "IHDR");
            EXPECT_EQ(parts.chunkNames.back(), "IEND");
            for (std::size_t i = 1; i + 1 < parts.chunkNames.size(); ++i) EXPECT_EQ(parts.chunkNames[i], "IDAT");
        }
    }
}

TEST_F(PngWriterTest, RowsFilteredAsLibpngFiltersThem) {
    std::set<int> filtersSeen;
    for (const TestPicture& picture : TestPictures()) {
        const std::string reference = dir / picture.name + "_libpng.png";
        ASSERT_TRUE(WriteWithLibpngDefaults(reference, picture.width, picture.height, RgbOf(picture)));
        const PngFileParts expected = TakePngApart(reference);
        ASSERT_TRUE(expected.ok) << expected.error;
        const PngFileParts ours = TakePngApart(Write(picture, 3));
        ASSERT_TRUE(ours.ok) << ours.error;
        EXPECT_EQ(RowFilters(ours.imageData, picture.width, picture.height),
                  RowFilters(expected.imageData, picture.width, picture.height))
            << picture.name;
        EXPECT_TRUE(ours.imageData == expected.imageData) << picture.name;
        for (int f : RowFilters(expected.imageData, picture.width, picture.height)) filtersSeen.insert(f);

        // Bands primed with the data before them compress about as well as
        // one stream running through.
        const std::size_t ourSize = Bytes(Write(picture, 3)).size();
        EXPECT_LE(ourSize, Bytes(reference).size() * 102 / 100 + 64) << picture.name;
    }
    // The pictures make libpng choose every filter, so every one is compared.
    EXPECT_EQ(filtersSeen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(PngWriterTest, SameBytesForAnyThreadCount) {
    for (const TestPicture& picture : TestPictures()) {
        const std::vector<char> serial = Bytes(Write(picture, 1));
        ASSERT_FALSE(serial.empty());
        for (int threads : kThreadCounts) EXPECT_TRUE(Bytes(Write(picture, threads)) == serial) << picture.name;
    }
}

}  // namespace
}  // namespace isolith

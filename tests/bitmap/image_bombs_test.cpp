// Files whose few bytes would cost the readers far more than the image they
// hold: chunks claiming or inflating to gigabytes, and progressive files of
// tens of thousands of scans.
#include <png.h>
#include <zlib.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap/image_files.h"
#include "isolith/bitmap/bitmap.h"

namespace isolith {
namespace {

using bitmap_test::JpegImage;

std::string TempFileOf(const std::vector<std::uint8_t>& bytes, const char* suffix) {
    std::string path = bitmap_test::TempPath(suffix);
    bitmap_test::WriteFileBytes(path, bytes);
    return path;
}

std::vector<std::uint8_t> GreyPngBytes() {
    const std::string path = bitmap_test::WriteTempPng(bitmap_test::MakePng(2, 1, PNG_COLOR_TYPE_GRAY, 8, {7, 9}));
    return bitmap_test::ReadFileBytes(path);
}

// A zTXt chunk's data: keyword, its terminator, the compression method and
// `inflated` zero bytes compressed, a block at a time so that the test
// itself stays small.
std::vector<std::uint8_t> CompressedText(std::size_t inflated) {
    std::vector<std::uint8_t> data{'k', 0, 0};
    z_stream stream{};
    deflateInit(&stream, 9);
    std::vector<std::uint8_t> zeros(1 << 16, 0), out(1 << 16);
    for (std::size_t left = inflated;;) {
        const std::size_t now = std::min(left, zeros.size());
        left -= now;
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(now);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            result = deflate(&stream, flush);
            data.insert(data.end(), out.data(), out.data() + (out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
        if (result == Z_STREAM_END) break;
    }
    deflateEnd(&stream);
    return data;
}

// What a load costs is measured in a child process, which Windows cannot fork.
#ifndef _WIN32
struct ChildLoad {
    bool image = false;
    long peakGrowthKiB = -1;
};

// Loads the file in a child process, whose growth of its peak resident size
// shows what the load cost however briefly it held the storage.
ChildLoad LoadInChild(const std::string& path) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        ChildLoad load;
        load.image = GBitmap(path.c_str()).HasImage();
        getrusage(RUSAGE_SELF, &after);
        load.peakGrowthKiB = after.ru_maxrss - before.ru_maxrss;
        const bool sent = write(channel[1], &load, sizeof load) == static_cast<ssize_t>(sizeof load);
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    ChildLoad load;
    if (child < 0 || read(channel[0], &load, sizeof load) != static_cast<ssize_t>(sizeof load)) load = {};
    close(channel[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    return load;
}

constexpr long kSmallGrowthKiB = 64 * 1024;

TEST(ImageBombs, ChunkClaimingTwoGigabytesCostsNothing) {
    for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT"}) {
        const std::vector<std::uint8_t> bomb = bitmap_test::PngClaimingChunk(type, 0x7FFFFFFF);
        ASSERT_EQ(bomb.size(), 44u);
        const ChildLoad load = LoadInChild(TempFileOf(bomb, ".png"));
        EXPECT_FALSE(load.image) << type;
        EXPECT_GE(load.peakGrowthKiB, 0) << type;
        EXPECT_LT(load.peakGrowthKiB, kSmallGrowthKiB) << type;
    }
}

TEST(ImageBombs, TextInflatingToHundredsOfMegabytesIsSkippedAndTheImageLoads) {
    const std::string path = TempFileOf(
        bitmap_test::WithChunkAfterHeader(GreyPngBytes(), "zTXt", CompressedText(std::size_t{128} << 20)), ".png");
    const ChildLoad load = LoadInChild(path);
    EXPECT_TRUE(load.image);
    EXPECT_GE(load.peakGrowthKiB, 0);
    EXPECT_LT(load.peakGrowthKiB, kSmallGrowthKiB);
}

#endif  // _WIN32

TEST(ImageBombs, ImagesWithOrdinaryOrOversizedMetadataLoad) {
    const struct {
        const char* type;
        std::vector<std::uint8_t> data;
    } cases[] = {
        {"tEXt", std::vector<std::uint8_t>(64 << 10, 'a')},
        {"zTXt", CompressedText(std::size_t{1} << 20)},
        // Beyond the cap: skipped unread.
        {"tEXt", std::vector<std::uint8_t>(5 << 20, 'a')},
        {"prVt", std::vector<std::uint8_t>(5 << 20, 'a')},  // unknown to the library
    };
    for (const auto& c : cases) {
        GBitmap image(TempFileOf(bitmap_test::WithChunkAfterHeader(GreyPngBytes(), c.type, c.data), ".png").c_str());
        ASSERT_TRUE(image.HasImage()) << c.type << " of " << c.data.size() << " bytes";
        EXPECT_EQ(image.Width(), 2);
        EXPECT_EQ(image.Block().Row(0)[0], 7);
        EXPECT_EQ(image.Block().Row(0)[1], 9);
    }
}

std::vector<std::uint8_t> ProgressiveGreyBytes() {
    JpegImage image;
    image.width = 8;
    image.height = 8;
    image.components = 1;
    image.progressive = true;
    for (int i = 0; i < 64; ++i) image.samples.push_back(static_cast<std::uint8_t>(i * 4));
    const std::string path = bitmap_test::TempPath(".jpg");
    bitmap_test::WriteJpeg(path, image);
    return bitmap_test::ReadFileBytes(path);
}

TEST(ImageBombs, ProgressiveFileOfTooManyScansIsRefused) {
    const std::vector<std::uint8_t> plain = ProgressiveGreyBytes();
    const struct {
        int repeats;
        bool loads;
    } cases[] = {{0, true}, {100, true}, {600, false}, {20000, false}};
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes = bitmap_test::WithLastScanRepeated(plain, c.repeats);
        const GBitmap image(TempFileOf(bytes, ".jpg").c_str());
        EXPECT_EQ(image.HasImage(), c.loads) << c.repeats << " repeats";
    }
}

}  // namespace
}  // namespace isolith

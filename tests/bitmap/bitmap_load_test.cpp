// Files from outside: which paths are read, and damaged, empty, misnamed and
// oversized files that must give no image without allocating for it.
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap/image_files.h"
#include "isolith/bitmap/bitmap.h"

namespace isolith {
namespace {

using bitmap_test::TempPath;

std::vector<std::uint8_t> SmallPng() {
    return bitmap_test::ReadFileBytes(bitmap_test::WriteTempPng(
        bitmap_test::MakePng(4, 3, PNG_COLOR_TYPE_GRAY, 8, std::vector<std::uint16_t>(12, 100))));
}

std::vector<std::uint8_t> SmallJpeg(int components = 1) {
    bitmap_test::JpegImage file;
    file.width = 16;
    file.height = 16;
    file.components = components;
    file.samples.assign(static_cast<std::size_t>(16 * 16 * components), 90);
    const std::string path = TempPath(".jpg");
    bitmap_test::WriteJpeg(path, file);
    return bitmap_test::ReadFileBytes(path);
}

std::string WriteAs(const std::vector<std::uint8_t>& bytes, const std::string& suffix) {
    std::string path = TempPath(suffix);
    bitmap_test::WriteFileBytes(path, bytes);
    return path;
}

void PutBigEndian32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The PNG with its header's size replaced (and the header's CRC mended, so
// that the library accepts the chunk and the size check is what refuses it).
std::vector<std::uint8_t> PngClaiming(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = SmallPng();
    PutBigEndian32(bytes, 16, width);  // signature 8, length 4, "IHDR" 4
    PutBigEndian32(bytes, 20, height);
    const uLong crc = crc32(0, bytes.data() + 12, 17);
    PutBigEndian32(bytes, 29, static_cast<std::uint32_t>(crc));
    return bytes;
}

// The JPEG with its frame header's size replaced.
std::vector<std::uint8_t> JpegClaiming(std::uint16_t width, std::uint16_t height) {
    std::vector<std::uint8_t> bytes = SmallJpeg();
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = static_cast<std::uint8_t>(height >> 8);
            bytes[i + 6] = static_cast<std::uint8_t>(height);
            bytes[i + 7] = static_cast<std::uint8_t>(width >> 8);
            bytes[i + 8] = static_cast<std::uint8_t>(width);
            return bytes;
        }
    }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

TEST(BitmapLoad, ExtensionDecidesTheReaderInAnyCase) {
    const std::vector<std::uint8_t> jpeg = SmallJpeg();
    const std::vector<std::uint8_t> png = SmallPng();
    const struct {
        const std::vector<std::uint8_t>* bytes;
        const char* suffix;
        bool loads;
    } cases[] = {
        {&jpeg, ".jpg", true},   {&jpeg, ".JPG", true},  {&png, ".png", true}, {&png, ".PnG", true},
        {&jpeg, ".jpeg", false}, {&jpeg, ".bmp", false}, {&jpeg, "", false},   {&png, ".png.txt", false},
        {&png, ".jpg", false},   {&jpeg, ".png", false},  // right extension, wrong content
    };
    for (const auto& c : cases) {
        const GBitmap image(WriteAs(*c.bytes, c.suffix).c_str());
        EXPECT_EQ(image.HasImage(), c.loads) << c.suffix;
    }
}

TEST(BitmapLoad, MissingEmptyDirectoryAndTruncatedFilesGiveNoImage) {
    const std::vector<std::uint8_t> png = SmallPng();
    const std::vector<std::uint8_t> jpeg = SmallJpeg();
    std::vector<std::string> paths = {
        TempPath(".png"),  // never written
        WriteAs({}, ".png"),
        WriteAs({}, ".jpg"),
        WriteAs({png.begin(), png.begin() + 8}, ".png"),      // signature only
        WriteAs({png.begin(), png.end() - 20}, ".png"),       // image data cut
        WriteAs({png.begin(), png.end() - 12}, ".png"),       // end chunk missing
        WriteAs({jpeg.begin(), jpeg.begin() + 2}, ".jpg"),    // start marker only
        WriteAs({jpeg.begin(), jpeg.begin() + 100}, ".jpg"),  // cut in the tables
    };
    const std::string directory = TempPath(".png");
    // Process numbers come round again between runs (they do under Wine):
    // a directory left by an earlier run would make the mkdir below fail.
    std::filesystem::remove_all(directory);
#ifdef _WIN32
    ASSERT_EQ(::mkdir(directory.c_str()), 0);
#else
    ASSERT_EQ(::mkdir(directory.c_str(), 0700), 0);
#endif
    paths.push_back(directory);
    paths.push_back(directory + "/inside.jpg");
    for (const std::string& path : paths) {
        const GBitmap image(path.c_str());
        EXPECT_FALSE(image.HasImage()) << path;
        EXPECT_EQ(image.Width(), 0) << path;
    }
    const GBitmap none(nullptr);
    EXPECT_FALSE(none.HasImage());
}

TEST(BitmapLoad, UnreadableFileGivesNoImage) {
#ifdef _WIN32
    GTEST_SKIP() << "chmod cannot take the read permission away on Windows";
#else
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string path = WriteAs(SmallPng(), ".png");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_FALSE(GBitmap(path.c_str()).HasImage());
#endif
}

// A JPEG cut inside its image data is decoded to its end by the library,
// which pads what is missing: the image loads with the file's size.
TEST(BitmapLoad, JpegCutInsideItsDataStillLoads) {
    bitmap_test::JpegImage file;
    file.width = 32;
    file.height = 32;
    file.components = 3;
    for (int i = 0; i < 32 * 32 * 3; ++i) file.samples.push_back(static_cast<std::uint8_t>(i * 7919 % 256));
    const std::string whole = TempPath(".jpg");
    bitmap_test::WriteJpeg(whole, file);
    const std::vector<std::uint8_t> jpeg = bitmap_test::ReadFileBytes(whole);
    const GBitmap image(
        WriteAs({jpeg.begin(), jpeg.end() - static_cast<std::ptrdiff_t>(jpeg.size() / 3)}, ".jpg").c_str());
    ASSERT_TRUE(image.HasImage());
    EXPECT_EQ(image.Width(), 32);
    EXPECT_EQ(image.Height(), 32);
}

// An error the library reports after the image was made (here a second frame
// header after the scan, met while the decompression finishes) keeps the
// rows decoded so far.
TEST(BitmapLoad, JpegErrorAfterTheRowsKeepsThem) {
    std::vector<std::uint8_t> jpeg = SmallJpeg();
    std::vector<std::uint8_t> frame;
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            frame.assign(jpeg.begin() + static_cast<std::ptrdiff_t>(i),
                         jpeg.begin() + static_cast<std::ptrdiff_t>(i + 2 + (jpeg[i + 2] << 8 | jpeg[i + 3])));
            break;
        }
    }
    ASSERT_FALSE(frame.empty());
    jpeg.insert(jpeg.end() - 2, frame.begin(), frame.end());
    GBitmap image(WriteAs(jpeg, ".jpg").c_str());
    ASSERT_TRUE(image.HasImage());
    for (int y = 0; y < 16; ++y) EXPECT_NEAR(image.Block().Row(y)[7], 90, 2) << y;
}

TEST(BitmapLoad, HugeHeaderSizesAreRefusedBeforeAllocating) {
    const std::vector<std::string> paths = {
        WriteAs(PngClaiming(100000, 100000), ".png"),
        WriteAs(PngClaiming(0x7FFFFFFF, 1), ".png"),  // the row stride alone overflows 32 bits
        WriteAs(PngClaiming(1, 0x7FFFFFFF), ".png"),
        WriteAs(PngClaiming(9000, 9000), ".png"),  // beyond 2^26 pixels
        WriteAs(JpegClaiming(65000, 65000), ".jpg"),
        WriteAs(JpegClaiming(65000, 2000), ".jpg"),
    };
    for (const std::string& path : paths) EXPECT_FALSE(GBitmap(path.c_str()).HasImage()) << path;
}

TEST(BitmapLoad, LimitsOfTheBitmapApply) {
    ImageLimits small;
    small.maxPixels = 11;
    EXPECT_FALSE(GBitmap(WriteAs(SmallPng(), ".png").c_str(), small).HasImage());
    small.maxPixels = 12;
    EXPECT_TRUE(GBitmap(WriteAs(SmallPng(), ".png").c_str(), small).HasImage());
}

}  // namespace
}  // namespace isolith

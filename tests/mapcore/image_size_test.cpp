#include "mapcore/image_size.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace mapcore {
namespace {

// The map counts as written only when the file's header states the size
// asked for; these are the headers the reader must understand or refuse.
std::optional<ImageSize> SizeOf(const std::string& bytes) {
    const std::string path = testing::TempDir() + "image_size_" + std::to_string(getpid());
    std::ofstream(path, std::ios::binary) << bytes;
    std::optional<ImageSize> size = ReadImageSize(path);
    std::remove(path.c_str());
    return size;
}

const std::string kPngHead = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
const std::string kJpegApp0 = std::string("\xFF\xE0\0\x04\0\0", 6);

TEST(ImageSize, ReadsPngAndJpegHeaders) {
    EXPECT_EQ(SizeOf(kPngHead + std::string("\0\0\x03\x84\0\0\x02\xbc", 8)), (ImageSize{900, 700}));
    // A JPEG: start, an application segment to skip, then a baseline frame.
    EXPECT_EQ(SizeOf(std::string("\xFF\xD8", 2) + kJpegApp0 + std::string("\xFF\xC0\0\x11\x08\x01\xe0\x02\x80", 9)),
              (ImageSize{640, 480}));
    // Progressive frames count too; the Huffman table marker does not.
    EXPECT_EQ(SizeOf(std::string("\xFF\xD8\xFF\xC4\0\x02\xFF\xC2\0\x11\x08\0\x10\0\x20", 15)), (ImageSize{32, 16}));
}

TEST(ImageSize, RefusesWhatIsNoPictureOrCutShort) {
    const std::string cases[] = {
        "",
        "GIF89a",
        kPngHead,                                  // no width and height
        std::string("\xFF\xD8", 2) + kJpegApp0,    // ends before a frame
        std::string("\xFF\xD8\xFF\xDA\0\x02", 6),  // scan before any frame
        std::string("\xFF\xD8\xFF\xE0\0\x01", 6),  // segment length below 2
    };
    for (const std::string& bytes : cases) EXPECT_FALSE(SizeOf(bytes).has_value()) << bytes.size();
    EXPECT_FALSE(ReadImageSize("/nonexistent/picture.png").has_value());
}

}  // namespace
}  // namespace mapcore

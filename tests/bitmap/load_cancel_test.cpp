// A cancel request reaching the JPEG and PNG readers: a load it meets gives no
// image, and a load under way stops soon after the request, not at the end
// of the file.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap/image_files.h"
#include "isolith/bitmap/bitmap.h"
#include "isolith/bitmap/load_cancel.h"

namespace isolith {
namespace {

// Samples no coder can squeeze, so that the files are long and the readers
// need many reads for them.
std::vector<std::uint8_t> NoiseBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    std::uint32_t state = 12345;
    for (std::uint8_t& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

std::string NoiseJpeg(bool progressive) {
    bitmap_test::JpegImage image;
    image.width = image.height = 512;
    image.components = 1;
    image.progressive = progressive;
    image.samples = NoiseBytes(512 * 512);
    std::string path = bitmap_test::TempPath(".jpg");
    bitmap_test::WriteJpeg(path, image);
    return path;
}

std::string NoisePng() {
    const std::vector<std::uint8_t> noise = NoiseBytes(512 * 512);
    return bitmap_test::WriteTempPng(
        bitmap_test::MakePng(512, 512, PNG_COLOR_TYPE_GRAY, 8, std::vector<std::uint16_t>(noise.begin(), noise.end())));
}

struct Fixture {
    const char* name;
    std::string path;
};

std::vector<Fixture> Fixtures() {
    return {{"baseline JPEG", NoiseJpeg(false)}, {"progressive JPEG", NoiseJpeg(true)}, {"PNG", NoisePng()}};
}

TEST(LoadCancel, ARequestStandingBeforeTheLoadLeavesNoImageUntilCleared) {
    for (const Fixture& f : Fixtures()) {
        LoadCancel cancel;
        EXPECT_TRUE(GBitmap(f.path.c_str(), {}, &cancel).HasImage()) << f.name;
        cancel.Request();
        EXPECT_FALSE(GBitmap(f.path.c_str(), {}, &cancel).HasImage()) << f.name;
        EXPECT_FALSE(GBitmap(f.path.c_str(), {}, &cancel).HasImage()) << f.name << ", again";
        cancel.Clear();
        EXPECT_TRUE(GBitmap(f.path.c_str(), {}, &cancel).HasImage()) << f.name << ", cleared";
    }
}

TEST(LoadCancel, LoadBitmapRefusesAStandingRequestAndDropsTheOldImage) {
    const std::string path = NoisePng();
    LoadCancel cancel;
    std::unique_ptr<GBitmap> bitmap;
    ASSERT_EQ(LoadBitmap(bitmap, path.c_str(), cancel), 0);
    cancel.Request();
    EXPECT_EQ(LoadBitmap(bitmap, path.c_str(), cancel), -1);
    EXPECT_EQ(bitmap, nullptr);
}

// The request comes from the file itself, the moment the reader has been
// handed a given byte: a stand-in for another thread's request at a known
// point of the load, with no timing in it. The stream is unbuffered, so
// every read of the reader reaches ReadAndCancel and the count says how far
// the reader got.
#ifdef __GLIBC__
struct CancellingFile {
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
    std::size_t cancelAt = 0;  // the request goes out once this byte is read
    LoadCancel* cancel = nullptr;
};

ssize_t ReadAndCancel(void* cookie, char* buffer, std::size_t size) {
    auto* f = static_cast<CancellingFile*>(cookie);
    const std::size_t count = std::min(size, f->bytes.size() - f->position);
    std::copy_n(f->bytes.begin() + static_cast<std::ptrdiff_t>(f->position), count, buffer);
    f->position += count;
    if (f->position > f->cancelAt) f->cancel->Request();
    return static_cast<ssize_t>(count);
}

TEST(LoadCancel, ALoadUnderWayStopsWithinOneReadOfTheRequestAndKeepsNoRows) {
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.name);
        const std::vector<std::uint8_t> bytes = bitmap_test::ReadFileBytes(f.path);
        ASSERT_GT(bytes.size(), std::size_t{100000});
        const ImageFileKind kind = ImageFileKindOf(f.path.c_str());
        for (const double fraction : {0.0, 0.25, 0.75}) {
            LoadCancel cancel;
            CancellingFile source{bytes, 0, static_cast<std::size_t>(fraction * static_cast<double>(bytes.size())),
                                  &cancel};
            std::FILE* file = fopencookie(&source, "rb", {ReadAndCancel, nullptr, nullptr, nullptr});
            ASSERT_NE(file, nullptr);
            std::setvbuf(file, nullptr, _IONBF, 0);
            GBitmap image;
            image.Read(file, kind, &cancel);
            std::fclose(file);
            EXPECT_FALSE(image.HasImage()) << "cancelled at " << fraction;
            // The readers take at most 8 KiB a read.
            EXPECT_LE(source.position, source.cancelAt + 8192) << "cancelled at " << fraction;
        }
    }
}
#endif  // __GLIBC__

}  // namespace
}  // namespace isolith

/*
 * Writes PNG and JPEG files from sample values through libpng and libjpeg, and cuts or splices the
 * bytes of finished files for cases a plain write does not give. PNG samples pass through PackRow
 * into file rows before WritePng hands them over; JPEG samples go to the library one scanline at a
 * time. The splicing functions work on whole files in memory: the PNG ones cut behind the
 * fixed-size header chunk, the JPEG one in front of the two-byte end marker. Files stay on disk
 * unless a caller removes them, as PngClaimingChunk does.
 */
#include "bitmap/image_files.h"

#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <stdexcept>

#include <gtest/gtest.h>

// After the standard file type, as the library needs.
#include <jpeglib.h>

namespace bitmap_test {

std::string TempPath(const std::string& suffix) {
    // Shared by all calls in the process, so two files of one test get different names; the
    // process id keeps test programs running side by side apart.
    static int counter = 0;
    // Null when no test is running, in which case the name falls back to "image".
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "_" + test->name() : "image";
    for (char& c : name) {
        // Parameterised tests have slashes in their names, as in Table/PngColorTypes, which would
        // otherwise be taken for folders that do not exist.
        if (c == '/') c = '_';
    }
    return ::testing::TempDir() + name + "_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) + suffix;
}

int ChannelsOf(int colorType) {
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
        // Grey has one sample per pixel, and so has a palette image, whose sample is the index.
        default:
            return 1;
    }
}

PngImage MakePng(int width, int height, int colorType, int bitDepth, std::vector<std::uint16_t> samples) {
    PngImage image;
    image.width = width;
    image.height = height;
    image.colorType = colorType;
    image.bitDepth = bitDepth;
    image.samples = std::move(samples);
    return image;
}

PngImage FiveColorPalettePng() {
    PngImage image = MakePng(5, 1, PNG_COLOR_TYPE_PALETTE, 8, {4, 3, 2, 1, 0});
    image.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}, {200, 100, 50}};
    return image;
}

namespace {

// One file row: samples packed most significant bits first below 8 bits,
// big-endian at 16 bits.
std::vector<png_byte> PackRow(const PngImage& image, int y) {
    const int channels = ChannelsOf(image.colorType);
    const int count = image.width * channels;
    // Rounds up to whole bytes: 7 samples of 4 bits are 28 bits, and (28 + 7) / 8 gives 4. The
    // zero fill matters because packed samples are ORed in below.
    std::vector<png_byte> row(static_cast<std::size_t>((count * image.bitDepth + 7) / 8), 0);
    for (int i = 0; i < count; ++i) {
        // The samples must hold width * height * channels values; the index is not checked.
        const unsigned v = image.samples[static_cast<std::size_t>(y * count + i)];
        if (image.bitDepth == 16) {
            row[2 * i] = static_cast<png_byte>(v >> 8);
            row[2 * i + 1] = static_cast<png_byte>(v & 0xFF);
        } else {
            const int bit = i * image.bitDepth;
            // At depth 2, sample 5 starts at bit 10, so it goes into byte 1 shifted left by 8 - 2
            // - 2 = 4. A value of 2^depth or more would spill into the sample before it.
            row[bit / 8] |= static_cast<png_byte>(v << (8 - image.bitDepth - bit % 8));
        }
    }
    return row;
}

}  // namespace

void WritePng(const std::string& path, const PngImage& image) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot create " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_bytep> pointers;
    // Without a recovery point a library error aborts the test, which is
    // what a broken fixture should do.
    png_init_io(png, file);
    // Tests write pixel values beyond a palette on purpose.
    png_set_check_for_invalid_index(png, 0);
    // The header has to be set first, since libpng judges the palette and the rows by its size,
    // colour type and depth.
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                 image.bitDepth, image.colorType, image.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (const Rgb& c : image.palette) palette.push_back({c.r, c.g, c.b});
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    for (int y = 0; y < image.height; ++y) rows.push_back(PackRow(image, y));
    for (auto& row : rows) pointers.push_back(row.data());
    // libpng keeps this pointer array instead of copying the rows, so rows and pointers must live
    // until png_write_png returns.
    png_set_rows(png, info, pointers.data());
    // No transform is asked for, because PackRow has already put the samples into file order.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

std::string WriteTempPng(const PngImage& image) {
    std::string path = TempPath(".png");
    WritePng(path, image);
    return path;
}

void WriteJpeg(const std::string& path, const JpegImage& image) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot create " + path);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before the compressor is created, since creation itself
    // reports errors through it. The standard one ends the process on a fatal error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = image.components;
    // Indexed by the component count, which therefore must not go beyond 4.
    const J_COLOR_SPACE spaces[] = {JCS_UNKNOWN, JCS_GRAYSCALE, JCS_UNKNOWN, JCS_RGB, JCS_CMYK};
    info.in_color_space = spaces[image.components];
    jpeg_set_defaults(&info);
    // jpeg_set_defaults derives the stored colour space from the input one, so an explicit choice
    // has to come after it. Given CMYK input, the library converts to YCCK itself.
    if (image.components == 4) jpeg_set_colorspace(&info, image.ycck ? JCS_YCCK : JCS_CMYK);
    if (image.components == 2) jpeg_set_colorspace(&info, JCS_UNKNOWN);
    jpeg_set_quality(&info, 95, TRUE);
    // The scan script depends on the components and the stored colour space, so it is built once
    // both are settled.
    if (image.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // A copy, because libjpeg takes rows through non-const pointers.
    std::vector<std::uint8_t> samples = image.samples;
    const std::size_t stride = static_cast<std::size_t>(image.width * image.components);
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and selects the next
    // row.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = samples.data() + info.next_scanline * stride;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

std::vector<Rgb> ReadPngPixels(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    // Rgb is three consecutive bytes, the layout of PNG_FORMAT_RGB, so the vector serves as the
    // pixel buffer; a stride of 0 means rows without padding.
    std::vector<Rgb> pixels(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    // Set only after a complete read, so a failure leaves the caller's width and height as they
    // were.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

namespace {

constexpr std::size_t kPngSignatureBytes = 8;
// Signature, then length, type, 13 bytes of header data and check value: 8 + 4 + 4 + 13 + 4 = 33.
constexpr std::size_t kPngHeaderChunkEnd = kPngSignatureBytes + 4 + 4 + 13 + 4;

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

std::vector<std::uint8_t> WithChunkAfterHeader(const std::vector<std::uint8_t>& png, const char* type,
                                               const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out(png.begin(), png.begin() + kPngHeaderChunkEnd);
    // The length field counts the data alone, so 5 bytes of data make the file 5 + 12 = 17 bytes
    // longer.
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // An offset, not a pointer, because the inserts below may move the buffer.
    const std::size_t typed = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The check value covers the type and the data.
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, out.data() + typed, static_cast<uInt>(out.size() - typed))));
    out.insert(out.end(), png.begin() + kPngHeaderChunkEnd, png.end());
    return out;
}

std::vector<std::uint8_t> PngClaimingChunk(const char* type, std::uint32_t length) {
    // A real file supplies a valid signature and header chunk; nothing behind them is kept.
    const std::string path = WriteTempPng(MakePng(1, 1, PNG_COLOR_TYPE_GRAY, 8, {7}));
    const std::vector<std::uint8_t> png = ReadFileBytes(path);
    std::remove(path.c_str());
    std::vector<std::uint8_t> out(png.begin(), png.begin() + kPngHeaderChunkEnd);
    PutBigEndian(out, length);
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), {'a', 'b', 'c'});
    return out;
}

std::vector<std::uint8_t> WithLastScanRepeated(const std::vector<std::uint8_t>& jpeg, int times) {
    // Coded data never holds 0xFF followed by a marker code (it stuffs a 0
    // behind every 0xFF), so the last FF DA starts the last scan.
    const std::uint8_t startOfScan[] = {0xFF, 0xDA};
    const auto scan = std::find_end(jpeg.begin(), jpeg.end(), std::begin(startOfScan), std::end(startOfScan));
    if (scan == jpeg.end() || jpeg.size() < 2) throw std::runtime_error("no scan");
    const auto end = jpeg.end() - 2;  // the end-of-image marker
    std::vector<std::uint8_t> out(jpeg.begin(), end);
    // Each round copies from the source vector, so growing out does not disturb scan or end. With
    // times at 0 the result equals the input.
    for (int i = 0; i < times; ++i) out.insert(out.end(), scan, end);
    out.insert(out.end(), end, jpeg.end());
    return out;
}

void WriteSlowProgressiveJpeg(const std::string& path, int side) {
    JpegImage image;
    image.width = image.height = side;
    image.components = 1;
    image.progressive = true;  // 6 scans
    image.samples.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 128);
    WriteJpeg(path, image);
    // The argument is built in full before WriteFileBytes opens the path, so the file has been
    // read before it is truncated.
    WriteFileBytes(path, WithLastScanRepeated(ReadFileBytes(path), 480));
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace bitmap_test

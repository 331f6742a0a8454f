/*
 * Splits a PNG file into its chunks and unpacks its image data, so that tests can look at how a
 * file was built as well as at its pixels. TakePngApart walks the chunks, checks each CRC and
 * joins the IDAT contents, which Inflate then unpacks; ok is set from that last step, and a
 * failure before it returns early with a text in error. RowFilters reads the filter types from the
 * unpacked data. WriteWithLibpngDefaults goes the other way and writes RGB rows through libpng
 * without changing its compression or filter settings, leaving the calls that can fail to
 * WriteRows.
 */
#include "png_file_parts.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// PNG stores its numbers with the highest byte first: 0, 0, 1, 2 is 258. The casts come before the
// shifts because a byte of 128 or more shifted by 24 does not fit a signed int.
std::uint32_t BigEndian(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

bool Inflate(const std::vector<unsigned char>& in, std::vector<unsigned char>& out, std::string& error) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    unsigned char buffer[16384];
    int rc = Z_OK;
    // Ends at the end of the stream or on an error. Input that stops too early ends it too, since
    // inflate reports Z_BUF_ERROR once it can make no progress.
    while (rc == Z_OK) {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
    }
    // Both conditions are needed: the stream has to be complete, and no bytes may follow it in the
    // joined data.
    const bool ended = rc == Z_STREAM_END && z.avail_in == 0;
    if (!ended) error = "image data: " + std::string(z.msg ? z.msg : "stream does not end at the data's end");
    inflateEnd(&z);
    return ended;
}

// libpng reports a fatal error by jumping back to the setjmp, which then returns nonzero. The
// function creates no objects with destructors that such a jump would skip, and the caller
// releases the file and the structs in either case.
bool WriteRows(png_structp png, png_infop info, std::FILE* file, int width, int height, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

PngFileParts TakePngApart(const std::string& path) {
    PngFileParts parts;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const unsigned char kSignature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    if (file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0) {
        parts.error = "no PNG signature";
        return parts;
    }
    std::vector<unsigned char> stream;
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        const std::uint32_t length = BigEndian(&file[at]);
        // The loop condition guarantees at + 12 <= file.size(), so the subtraction cannot wrap. In
        // a file of 100 bytes, a chunk at 8 may hold at most 80 bytes of data.
        if (length > file.size() - at - 12) {
            parts.error = "chunk runs past the end of the file";
            return parts;
        }
        const unsigned char* typeAndData = &file[at + 4];
        const std::string name(reinterpret_cast<const char*>(typeAndData), 4);
        // The CRC covers the four type bytes and the data but not the length field, and is stored
        // right after the data.
        if (crc32(0, typeAndData, length + 4) != BigEndian(typeAndData + 4 + length)) {
            parts.error = "bad CRC in " + name;
            return parts;
        }
        parts.chunkNames.push_back(name);
        // A PNG may split one zlib stream over several IDAT chunks, so the pieces are joined
        // before unpacking.
        if (name == "IDAT") stream.insert(stream.end(), typeAndData + 4, typeAndData + 4 + length);
        // Four bytes each for length, type and CRC, plus the data.
        at += 12 + length;
    }
    // The loop stops when fewer than 12 bytes are left, too few for another chunk.
    if (at != file.size()) {
        parts.error = "bytes after the last chunk";
        return parts;
    }
    parts.ok = Inflate(stream, parts.imageData, parts.error);
    return parts;
}

bool WriteWithLibpngDefaults(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb) {
    std::vector<png_bytep> rows;
    for (int r = 0; r < height; ++r)
        rows.push_back(const_cast<png_bytep>(rgb.data() + static_cast<std::size_t>(r) * width * 3));
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && WriteRows(png, info, file, width, height, rows.data());
    // Runs after failures as well, so either struct may be null here.
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose stands first so that it runs even when writing failed. It also flushes the buffer, so
    // its own failure counts as a failed write.
    return std::fclose(file) == 0 && written;
}

// Each unpacked row starts with one byte for its filter, followed by three bytes a pixel. At width
// 3 a row takes 10 bytes and the filters lie at 0, 10 and 20. If the data is short, the list has
// fewer entries than height.
std::vector<int> RowFilters(const std::vector<unsigned char>& imageData, int width, int height) {
    std::vector<int> filters;
    const std::size_t stride = static_cast<std::size_t>(width) * 3 + 1;
    for (std::size_t r = 0; r < static_cast<std::size_t>(height) && r * stride < imageData.size(); ++r)
        filters.push_back(imageData[r * stride]);
    return filters;
}

/*
 * Finds a picture's pixel size from its leading bytes without decoding it. The first byte selects
 * the reader: a PNG has its size at a fixed place, while a JPEG is walked segment by segment up to
 * its frame header.
 */
#include "mapcore/image_size.h"

#include <cstring>
#include <fstream>

namespace mapcore {
namespace {

unsigned BigEndian(const unsigned char* bytes, int count) {
    unsigned value = 0;
    // The bytes 0x01 0x2C give 1 * 256 + 44 = 300.
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

std::optional<ImageSize> PngSize(std::ifstream& in) {
    // Signature (8), IHDR length and type (8), then width and height.
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    if (std::memcmp(header, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // Masking the top bit keeps the value within a non-negative int.
    return ImageSize{static_cast<int>(BigEndian(header + 16, 4) & 0x7FFFFFFF),
                     static_cast<int>(BigEndian(header + 20, 4) & 0x7FFFFFFF)};
}

std::optional<ImageSize> JpegSize(std::ifstream& in) {
    unsigned char start[2];
    if (!in.read(reinterpret_cast<char*>(start), 2) || start[0] != 0xFF || start[1] != 0xD8) return std::nullopt;
    while (true) {
        int marker = in.get();
        if (marker != 0xFF) return std::nullopt;
        while (marker == 0xFF) marker = in.get();
        // Image end or scan data reached without a frame header: no size follows in a form this
        // walk can read.
        if (marker == EOF || marker == 0xD9 || marker == 0xDA) return std::nullopt;
        unsigned char length[2];
        if (!in.read(reinterpret_cast<char*>(length), 2)) return std::nullopt;
        const unsigned size = BigEndian(length, 2);
        // C4, C8 and CC lie in the range but do not mark frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            unsigned char body[5];
            if (!in.read(reinterpret_cast<char*>(body), 5)) return std::nullopt;
            // Byte 0 is the sample precision; height is stored before width.
            return ImageSize{static_cast<int>(BigEndian(body + 3, 2)), static_cast<int>(BigEndian(body + 1, 2))};
        }
        if (size < 2) return std::nullopt;
        // The length counts its own two bytes, which are already read.
        in.seekg(size - 2, std::ios::cur);
    }
}

}  // namespace

std::optional<ImageSize> ReadImageSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Peeking leaves the byte unread, so each reader sees the whole signature.
    int first = in.peek();
    if (first == 0x89) return PngSize(in);
    if (first == 0xFF) return JpegSize(in);
    return std::nullopt;
}

}  // namespace mapcore

#include "test_pictures.h"

#include <cstdint>

namespace {

enum class Content { kFlat, kAcross, kDown, kHalving, kStripes, kNoise, kMixed };

// A byte of pseudo-random noise for a pixel and channel, the same on every run.
unsigned char Noise(int x, int y, int c) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                      static_cast<std::uint32_t>(c) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return static_cast<unsigned char>(h >> 24);
}

unsigned char Value(Content content, int x, int y, int c) {
    switch (content) {
        case Content::kFlat:
            return static_cast<unsigned char>(40 * c + 17);
        case Content::kAcross:  // best with the pixel to the left
            return static_cast<unsigned char>(x * (c + 1) + 3 * c);
        case Content::kDown:  // best with the row above
            return static_cast<unsigned char>(Noise(x, 0, c) + y);
        case Content::kHalving:  // best with half the pixel to the left
            return static_cast<unsigned char>((255 - c) >> (x % 8));
        case Content::kStripes:
            return (x / 3 + y / 2) % 2 ? 230 : static_cast<unsigned char>(20 * c);
        case Content::kNoise:
            return Noise(x, y, c);
        case Content::kMixed:
            break;
    }
    // Quarters of the other kinds, and a smooth slope for the averaging and
    // Paeth filters, changing every few rows.
    const Content kinds[] = {Content::kFlat, Content::kAcross, Content::kDown, Content::kStripes, Content::kNoise};
    const int band = (y / 4 + x / 37) % 6;
    if (band == 5) return static_cast<unsigned char>((x * 3 + y * 5) / 2 + c * 11);
    return Value(kinds[band], x, y, c);
}

TestPicture Make(const std::string& name, int width, int height, Content content) {
    TestPicture p{name, width, height, {}};
    p.bgr.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 2; c >= 0; --c) p.bgr.push_back(Value(content, x, y, c));
    return p;
}

}  // namespace

std::vector<TestPicture> TestPictures() {
    return {
        Make("one_pixel", 1, 1, Content::kNoise),
        Make("one_row", 40, 1, Content::kHalving),
        Make("one_column", 1, 40, Content::kNoise),
        Make("two_rows", 9, 2, Content::kMixed),
        Make("flat", 16, 12, Content::kFlat),
        Make("stripes", 16, 12, Content::kStripes),
        Make("noise", 33, 17, Content::kNoise),
        Make("mixed", 120, 90, Content::kMixed),
        // About 360 KB of rows: several compression bands, and bands that
        // begin in the middle of a row.
        Make("several_bands", 401, 300, Content::kMixed),
    };
}

std::vector<unsigned char> RgbOf(const TestPicture& picture) {
    std::vector<unsigned char> rgb(picture.bgr.size());
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = picture.bgr[i + 2];
        rgb[i + 1] = picture.bgr[i + 1];
        rgb[i + 2] = picture.bgr[i];
    }
    return rgb;
}

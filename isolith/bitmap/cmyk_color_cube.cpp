#include "isolith/bitmap/cmyk_color_cube.h"

namespace isolith {

namespace {

// The level whose value (level * 255 / 4, rounded) lies nearest to v.
int NearestLevel(int v) {
    return (v * (kCubeLevels - 1) + 127) / 255;
}

int LevelValue(int level) {
    return (level * 255 + (kCubeLevels - 1) / 2) / (kCubeLevels - 1);
}

// A channel under its ink and the black ink, each given as the share of
// light it lets through (255 = no ink): their product, rounded.
int Remaining(int c, int k) {
    return (c * k + 127) / 255;
}

}  // namespace

ColorCube MakeColorCube() {
    ColorCube cube{};
    for (int r = 0; r < kCubeLevels; ++r) {
        for (int g = 0; g < kCubeLevels; ++g) {
            for (int b = 0; b < kCubeLevels; ++b) {
                const int i = (r * kCubeLevels + g) * kCubeLevels + b;
                cube.red[i] = static_cast<std::uint8_t>(LevelValue(r));
                cube.green[i] = static_cast<std::uint8_t>(LevelValue(g));
                cube.blue[i] = static_cast<std::uint8_t>(LevelValue(b));
            }
        }
    }
    return cube;
}

void CmykRowToCube(const std::uint8_t* cmyk, int width, bool invertedInks, std::uint8_t* indices) {
    const int flip = invertedInks ? 0 : 255;
    for (int x = 0; x < width; ++x, cmyk += 4) {
        // With inverted inks a sample already is the share left uncovered.
        const int k = cmyk[3] ^ flip;
        const int r = Remaining(cmyk[0] ^ flip, k);
        const int g = Remaining(cmyk[1] ^ flip, k);
        const int b = Remaining(cmyk[2] ^ flip, k);
        indices[x] = static_cast<std::uint8_t>((NearestLevel(r) * kCubeLevels + NearestLevel(g)) * kCubeLevels +
                                               NearestLevel(b));
    }
}

}  // namespace isolith

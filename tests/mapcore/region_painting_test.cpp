// Maps of data with a hole, through the core's C interface: a lake without
// data leaves a background image visible (or the picture's white without
// one), an island of data inside the lake keeps its band, and away from the
// lake every band has the colour that the same terrain without a lake gets.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "bitmap/image_files.h"
#include "isolith_map.h"

namespace {

using bitmap_test::Rgb;

constexpr int kNodes = 41;
constexpr int kPicture = 400;
// The band colours (0x00BBGGRR) and the image's, none of them white.
const IsolithColor kBands[] = {0x0000C0, 0x00C000, 0xC00000, 0x00C0C0};
constexpr Rgb kImage{200, 0, 200};
constexpr Rgb kWhite{255, 255, 255};

// A terrain over 0 .. 40 on both axes. With the lake, the nodes within 8 of
// (15, 20) have no data but those within 2, an island of values 12 to 18.
struct Terrain {
    explicit Terrain(bool lake) {
        for (int i = 0; i < kNodes; ++i) axis.push_back(i);
        for (int j = 0; j < kNodes; ++j)
            for (int i = 0; i < kNodes; ++i) {
                z.push_back(10 * std::sin(i / 8.0) + 10 * std::cos(j / 7.0) + i);
                const double d = std::hypot(i - 15, j - 20);
                valid.push_back(lake && d <= 8 && d > 2 ? 0 : 1);
            }
    }
    std::vector<double> axis, z;
    std::vector<int> valid;
};

bool Same(Rgb a, Rgb b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Whether the 3 x 3 pixels round (x, y) have one colour: away from any
    // border, outline or edge.
    bool Uniform(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!Same(At(x + dx, y + dy), At(x, y))) return false;
        return true;
    }
};

IsolithColor ToColor(Rgb c) {
    return IsolithColor{c.r} | IsolithColor{c.g} << 8 | IsolithColor{c.b} << 16;
}

// The bands of the terrain at levels 5, 20 and 25, nothing else on the map.
Picture Draw(bool lake, const std::string& background) {
    const Terrain t(lake);
    IsolithMap* map =
        IsolithMapCreate(kNodes, kNodes, t.axis.data(), t.axis.data(), t.z.data(), t.valid.data(), nullptr, nullptr);
    EXPECT_NE(map, nullptr) << IsolithMapLastError();
    if (!map) return {};
    const double levels[] = {5.0, 20.0, 25.0};
    EXPECT_EQ(IsolithMapContour(map, 3, levels), 0) << IsolithMapLastError();
    IsolithMapStyle style;
    IsolithMapStyleInit(&style, sizeof style);
    style.width = style.height = kPicture;
    style.lines = style.labels = style.legend = 0;
    style.axes = "";
    style.colors = kBands;
    style.colorCount = 4;
    if (!background.empty()) style.background = background.c_str();
    const std::string file = bitmap_test::TempPath(".png");
    EXPECT_EQ(IsolithMapDraw(map, &style, ISOLITH_MAP_PNG, file.c_str()), 0) << IsolithMapLastError();
    IsolithMapDelete(map);
    Picture p;
    p.pixels = bitmap_test::ReadPngPixels(file, p.width, p.height);
    std::remove(file.c_str());
    return p;
}

std::string PlainImage() {
    std::vector<std::uint16_t> samples;
    for (int k = 0; k < 8 * 8; ++k) samples.insert(samples.end(), {kImage.r, kImage.g, kImage.b});
    return bitmap_test::WriteTempPng(bitmap_test::MakePng(8, 8, PNG_COLOR_TYPE_RGB, 8, samples));
}

// The square grid fills the square plot inside the map's 16-pixel padding.
constexpr int kPadding = 16;
constexpr double kPixelsPerUnit = (kPicture - 2 * kPadding) / 40.0;
int PixelX(double x) {
    return static_cast<int>(std::lround(kPadding + x * kPixelsPerUnit));
}
int PixelY(double y) {
    return static_cast<int>(std::lround(kPadding + (40 - y) * kPixelsPerUnit));
}
// World distance of pixel (x, y) from the lake's centre.
double FromLakeCentre(int x, int y) {
    return std::hypot((x - kPadding) / kPixelsPerUnit - 15, 40 - (y - kPadding) / kPixelsPerUnit - 20);
}

TEST(RegionPainting, TheLakeShowsWhatLiesUnderItAndTheBandsKeepTheirColours) {
    const std::string image = PlainImage();
    const Picture overImage = Draw(true, image), overWhite = Draw(true, ""), noLake = Draw(false, "");
    std::remove(image.c_str());
    for (const Picture* p : {&overImage, &overWhite, &noLake}) ASSERT_EQ(p->width, kPicture);

    // In the lake, and on the island at its middle (band 1, 5 to 20), which
    // the engine's painting order once covered with band 0.
    for (auto [x, y] : {std::pair{20.0, 20.0}, std::pair{15.0, 26.0}, std::pair{10.0, 17.0}}) {
        EXPECT_TRUE(Same(overImage.At(PixelX(x), PixelY(y)), kImage)) << x << "," << y;
        EXPECT_TRUE(Same(overWhite.At(PixelX(x), PixelY(y)), kWhite)) << x << "," << y;
    }
    EXPECT_EQ(ToColor(overImage.At(PixelX(15), PixelY(20))), kBands[1]);
    EXPECT_EQ(ToColor(overWhite.At(PixelX(15), PixelY(20))), kBands[1]);

    // Away from borders: beyond the cells next to the lake, the colours of
    // the terrain without it; in the lake, what lies under it.
    std::set<IsolithColor> bandsSeen;
    int lakePixels = 0;
    for (int y = kPadding + 2; y < kPicture - kPadding - 2; ++y)
        for (int x = kPadding + 2; x < kPicture - kPadding - 2; ++x) {
            if (!overImage.Uniform(x, y) || !overWhite.Uniform(x, y) || !noLake.Uniform(x, y)) continue;
            const double d = FromLakeCentre(x, y);
            if (d > 10) {
                ASSERT_TRUE(Same(overImage.At(x, y), noLake.At(x, y))) << x << "," << y;
                ASSERT_TRUE(Same(overWhite.At(x, y), noLake.At(x, y))) << x << "," << y;
                bandsSeen.insert(ToColor(noLake.At(x, y)));
            } else if (d > 3 && d < 7) {
                ASSERT_TRUE(Same(overImage.At(x, y), kImage)) << x << "," << y;
                ASSERT_TRUE(Same(overWhite.At(x, y), kWhite)) << x << "," << y;
                ++lakePixels;
            }
        }
    EXPECT_GT(lakePixels, 10000);
    EXPECT_EQ(bandsSeen, std::set<IsolithColor>(std::begin(kBands), std::end(kBands)));
}

}  // namespace

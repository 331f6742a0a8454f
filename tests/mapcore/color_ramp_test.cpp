/*
 * Checks the colours sampled from the built-in ramps: their end points, how lightness runs along
 * them, and how bands are split around a centre. SampleRamp spreads a number of colours over a
 * whole ramp, while SampleAroundCentre also takes how many bands lie below the centre. The
 * expectations are mostly relations between colours, such as lighter than, bluer than or equal to
 * another sample, so few colour values are written out.
 */
#include "mapcore/color_ramp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mapcore {
namespace {

// Anchors are written with red in the highest of three bytes, colour references with red in the
// lowest, so 0x112233 becomes 0x00332211.
ColorRef FromHex(std::uint32_t rgb) {
    return MakeColorRef(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

// The largest difference in any one channel, not a sum. Each channel is turned into an int before
// subtracting so that the difference can be negative.
int ChannelDistance(ColorRef a, ColorRef b) {
    int most = 0;
    for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return most;
}

TEST(ColorRamp, ColorReferencesAreBlueGreenRed) {
    EXPECT_EQ(MakeColorRef(0x11, 0x22, 0x33), 0x00332211u);
}

// The ends may be off by 1 per channel, as rounding allows. A single sample is the first colour,
// not the middle one.
TEST(ColorRamp, EndsAreTheFirstAndLastAnchors) {
    for (const ColorRamp& ramp : BuiltInRamps()) {
        std::vector<ColorRef> colors = SampleRamp(ramp, 7);
        ASSERT_EQ(colors.size(), 7u);
        EXPECT_LE(ChannelDistance(colors.front(), FromHex(ramp.anchors.front())), 1) << ramp.name;
        EXPECT_LE(ChannelDistance(colors.back(), FromHex(ramp.anchors.back())), 1) << ramp.name;
        EXPECT_EQ(SampleRamp(ramp, 1), std::vector<ColorRef>{colors.front()}) << ramp.name;
    }
}

// Twelve colours give eleven steps, and each must be positive. FindRamp's result is dereferenced
// unchecked, so these names have to exist.
TEST(ColorRamp, SequentialRampsGrowLighterInEvenSteps) {
    for (const char* name : {"viridis", "magma", "cividis", "terrain", "gray"}) {
        std::vector<ColorRef> colors = SampleRamp(*FindRamp(name), 12);
        double smallest = 1.0, largest = 0.0;
        for (std::size_t k = 1; k < colors.size(); ++k) {
            double step = Lightness(colors[k]) - Lightness(colors[k - 1]);
            EXPECT_GT(step, 0.0) << name << " " << k;
            smallest = std::min(smallest, step);
            largest = std::max(largest, step);
        }
        // Equal perceptual distance along the path; lightness is one part
        // of it, so its steps may differ somewhat but never by a lot.
        EXPECT_LT(largest, 3.0 * smallest) << name;
    }
}

TEST(ColorRamp, DivergingRampIsLightestInTheMiddle) {
    // An odd count puts a sample exactly in the middle: index 4 of 9.
    std::vector<ColorRef> colors = SampleRamp(*FindRamp("bluered"), 9);
    for (std::size_t k = 0; k < colors.size(); ++k) {
        if (k == 4) continue;
        EXPECT_LT(Lightness(colors[k]), Lightness(colors[4])) << k;
    }
}

TEST(ColorRamp, UnknownNamesAreNotFound) {
    EXPECT_EQ(FindRamp("nonesuch"), nullptr);
    EXPECT_EQ(FindRamp(kScaleRampName), nullptr);  // the library's own ramp, not ours
}

}  // namespace
}  // namespace mapcore

namespace mapcore {
namespace {

// Compares the third byte, blue, with the lowest, red; equal amounts, as in a gray, do not count
// as bluish.
bool Bluish(ColorRef c) {
    return (c >> 16 & 0xFF) > (c & 0xFF);
}

// The centre splits the bands: a diverging ramp's halves go to either side
// and its neutral middle to no band; terrain's sea takes the bands below.
TEST(ColorRamp, BandsAroundACentre) {
    const ColorRamp& bluered = *FindRamp("bluered");
    const ColorRamp& terrain = *FindRamp("terrain");
    // The middle of three samples is the ramp's centre colour, which no band may receive.
    const ColorRef neutral = SampleRamp(bluered, 3)[1];
    // Bands on both sides, all above the centre, all below it, and a lone band below five others.
    const struct { int bands, below; } cases[] = {{5, 2}, {5, 0}, {5, 5}, {6, 1}};
    for (const auto& c : cases) {
        const std::vector<ColorRef> diverging = SampleAroundCentre(bluered, c.bands, c.below);
        ASSERT_EQ(diverging.size(), static_cast<std::size_t>(c.bands)) << c.below;
        for (int k = 0; k < c.bands; ++k) {
            EXPECT_NE(diverging[k], neutral) << c.below << " " << k;
            EXPECT_EQ(Bluish(diverging[k]), k < c.below) << c.below << " " << k;
        }
        // With no band below, the first colour belongs to the upper half and is not the ramp's
        // blue end. Where there is one, the outermost band takes the end colour itself, even when
        // it is alone on its side as in {6, 1}.
        if (c.below > 0) {
            EXPECT_EQ(diverging.front(), SampleRamp(bluered, 2).front());
        }
        if (c.below < c.bands) {
            EXPECT_EQ(diverging.back(), SampleRamp(bluered, 2).back());
        }

        const std::vector<ColorRef> coast = SampleAroundCentre(terrain, c.bands, c.below);
        ASSERT_EQ(coast.size(), static_cast<std::size_t>(c.bands));
        // The land colours are spread over the bands above the centre only: for {5, 2}, coast[2]
        // to coast[4] equal a plain sample of three. For {5, 5} none are asked for and the loop
        // never reads land.
        const std::vector<ColorRef> land = SampleRamp(terrain, c.bands - c.below);
        for (int k = 0; k < c.bands; ++k) {
            if (k < c.below) {
                EXPECT_TRUE(Bluish(coast[k])) << c.below << " " << k;
            } else {
                EXPECT_EQ(coast[k], land[k - c.below]) << c.below << " " << k;
            }
        }
    }
    // Other ramps take no centre.
    EXPECT_EQ(SampleAroundCentre(*FindRamp("viridis"), 5, 2), SampleRamp(*FindRamp("viridis"), 5));
}

}  // namespace
}  // namespace mapcore

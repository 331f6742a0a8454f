// The fourth-byte marks that tell a layer's painted pixels from untouched ones.
#include <gtest/gtest.h>

#include <cstdint>

#include "isolith/canvas/dib_section.h"
#include "isolith/canvas/layer_alpha.h"

namespace isolith {
namespace {

TEST(LayerAlpha, MarksAndSeparatesDrawnPixels) {
    GDibSectionPtr store = CreateDibSection(nullptr, 3, 2, 32);
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->bits, nullptr);
    auto* bits = static_cast<std::uint32_t*>(store->bits);
    // The fourth byte starts at 0 in all six pixels: the largest value, 5 * 0x00102030 =
    // 0x0050A0F0, does not reach it.
    for (int i = 0; i < 6; ++i) bits[i] = 0x00102030u * static_cast<std::uint32_t>(i);
    MarkLayerUntouched(*store);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bits[i], 0xFF000000u | (0x00102030u * static_cast<std::uint32_t>(i))) << i;
    bits[1] = 0x00ABCDEF;  // drawn: fourth byte cleared
    bits[5] = 0x00FFFFFF;  // the last pixel too
    PrepareLayerAlpha(*store);
    // A pixel whose mark is still there becomes 0 as a whole, colour included; one whose mark was
    // cleared becomes opaque, as 0x00ABCDEF becomes 0xFFABCDEF.
    const std::uint32_t expected[6] = {0, 0xFFABCDEF, 0, 0, 0, 0xFFFFFFFF};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bits[i], expected[i]) << i;
}

TEST(LayerAlpha, OtherDepthsAreLeftAlone) {
    // Four pixels of three bytes make a row of 12 bytes, already a multiple of four, so the loops
    // meet no padding.
    GDibSectionPtr store = CreateDibSection(nullptr, 4, 1, 24);
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->bits, nullptr);
    auto* bytes = static_cast<unsigned char*>(store->bits);
    for (int i = 0; i < 12; ++i) bytes[i] = 0x11;
    MarkLayerUntouched(*store);
    PrepareLayerAlpha(*store);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(bytes[i], 0x11) << i;
}

}  // namespace
}  // namespace isolith

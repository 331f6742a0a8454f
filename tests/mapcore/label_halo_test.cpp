/*
 * A table pins how HaloFor picks a label's halo: the text colour decides between white and black,
 * the font height decides the width.
 */
#include "mapcore/label_halo.h"

#include <gtest/gtest.h>

namespace mapcore {
namespace {

TEST(LabelHalo, WhiteRoundDarkTextBlackRoundLightTextWiderOnLargeText) {
    // Heights 19 and 20 pin the step from width 1 to 2, and 96 still gives 2. Mid grey 0x808080
    // already takes the black halo of light text.
    const struct {
        ColorRef text;  // 0x00BBGGRR
        int fontHeight;
        LabelHalo halo;
    } cases[] = {
        {0x282828, 16, {1, 0xFFFFFF}},                                 // the default dark grey lines
        {0x000000, 8, {1, 0xFFFFFF}},  {0x0000FF, 16, {1, 0xFFFFFF}},  // red looks dark
        {0x00FFFF, 16, {1, 0x000000}},                                 // yellow looks light
        {0xFFFFFF, 16, {1, 0x000000}}, {0x808080, 19, {1, 0x000000}},
        {0x282828, 20, {2, 0xFFFFFF}}, {0xFFFFFF, 96, {2, 0x000000}},
    };
    for (const auto& c : cases) {
        const LabelHalo halo = HaloFor(c.text, c.fontHeight);
        EXPECT_EQ(halo.width, c.halo.width) << std::hex << c.text << std::dec << " " << c.fontHeight;
        EXPECT_EQ(halo.color, c.halo.color) << std::hex << c.text << std::dec << " " << c.fontHeight;
    }
}

}  // namespace
}  // namespace mapcore

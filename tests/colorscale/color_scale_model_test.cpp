// The colour table, the ramp and the boundary values of GColorScale.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "isolith/colorscale/color_scale.h"

namespace isolith {
namespace {

TEST(ColorScaleModel, StartsWithTheDocumentedSettings) {
    auto s = std::make_unique<GColorScale>();
    EXPECT_STREQ(s->labelFormat, "%.2lf");
    EXPECT_EQ(s->decimalPlaces, 2);
    EXPECT_EQ(s->visible, 1);
    EXPECT_EQ(s->colorCount, 239);
    EXPECT_EQ(s->showItemBoundaries, 0);
    EXPECT_EQ(s->topInset, 0.15);
    EXPECT_EQ(s->bottomInset, 0.15);
    EXPECT_EQ(s->minimumColor, 0x0000FFFFu);
    EXPECT_EQ(s->maximumColor, 0x00007DFFu);
    EXPECT_EQ(s->evenLabels, 1);
    EXPECT_STREQ(s->labelSuffix, "");
    EXPECT_EQ(s->suffixSet, 0);
    const gdi::LOGFONTA& font = s->legendFont;
    EXPECT_EQ(font.lfHeight, 18);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfCharSet, 1);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    // The fields are joined with OR, so the result is 0 only if each of them is 0.
    EXPECT_EQ(font.lfWidth | font.lfEscapement | font.lfOrientation, 0);
    EXPECT_EQ(font.lfItalic | font.lfUnderline | font.lfStrikeOut | font.lfOutPrecision | font.lfClipPrecision |
                  font.lfQuality | font.lfPitchAndFamily,
              0);
    // The tables are zero until they are first written.
    for (int k = 0; k < GColorScale::kMaxColors; ++k) ASSERT_EQ(s->colors[k], 0u) << k;
    // There is one boundary more than there are colours, since n bands have n + 1 edges; hence <=
    // in this loop.
    for (int k = 0; k <= GColorScale::kMaxColors; ++k) ASSERT_EQ(s->boundaries[k], 0.0) << k;
}

TEST(ColorScaleModel, DefaultRampKeepsItsOrderOfOperations) {
    auto s = std::make_unique<GColorScale>();
    // Setting the count to the value it already has still writes the ramp, which was all zero
    // until now.
    EXPECT_EQ(s->SetColorCount(239), 239);
    EXPECT_EQ(s->colors[0], 0x0000FFFFu);
    // Only green differs between the end colours, from 255 down to 125 in 238 steps of about
    // 0.546. Entry 1 is 254.45, cut to 254 or 0xFE.
    EXPECT_EQ(s->colors[1], 0x0000FEFFu);
    // Entry 237 is about 125.55, cut to 125 or 0x7D, so the last two entries are equal. Cutting
    // the amount subtracted instead of the result would give 0x7E here.
    EXPECT_EQ(s->colors[237], 0x00007DFFu);
    EXPECT_EQ(s->colors[238], 0x00007DFFu);
    EXPECT_EQ(s->colors[239], 0u);  // beyond the count: untouched
    // Writing the ramp through SetColorCount switches the even labels off.
    EXPECT_EQ(s->evenLabels, 0);
}

// One ramp to check: the number of colours, the two end colours and the entries expected from
// index 0 on.
struct RampCase {
    int count;
    std::uint32_t minimum, maximum;
    std::vector<std::uint32_t> expected;
};

// Each byte goes from minimum to maximum in count - 1 equal steps, and fractions are dropped. With
// 3 colours the middle is 255 / 2 = 127.5, stored as 0x7F; with 4 the steps are 85, giving 0x55
// and 0xAA. A single colour is the minimum.
TEST(ColorScaleModel, RampExamples) {
    const RampCase cases[] = {
        {1, 0x00123456, 0x00FFFFFF, {0x00123456}},
        {3, 0x00000000, 0x00FFFFFF, {0x00000000, 0x007F7F7F, 0x00FFFFFF}},
        {4, 0x00000000, 0x00FFFFFF, {0x00000000, 0x00555555, 0x00AAAAAA, 0x00FFFFFF}},
        {4, 0x00FFFFFF, 0x00000000, {0x00FFFFFF, 0x00AAAAAA, 0x00555555, 0x00000000}},
        // The top byte is ramped like the others.
        {2, 0xFF000000, 0x00000000, {0xFF000000, 0x00000000}},
    };
    for (const RampCase& c : cases) {
        auto s = std::make_unique<GColorScale>();
        s->SetColorCount(c.count);
        // The count above has already produced a ramp between the default colours; this call
        // computes it again, so the two setters may come in either order.
        s->SetMinMaxColors(c.minimum, c.maximum);
        for (std::size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_EQ(s->colors[k], c.expected[k]) << "count " << c.count << " entry " << k;
    }
}

TEST(ColorScaleModel, FullTableIsFilledAndOneMoreIsRefused) {
    auto s = std::make_unique<GColorScale>();
    s->SetMinMaxColors(0x00000000, 0x00FFFFFF);
    EXPECT_EQ(s->SetColorCount(1256), 239);
    EXPECT_EQ(s->colors[0], 0x00000000u);
    EXPECT_EQ(s->colors[1255], 0x00FFFFFFu);

    // Entry 5 and the label flag get values that a new ramp would overwrite, so the refused count
    // below can be seen to change neither.
    s->SetColor(5, 0x00ABCDEF);
    s->evenLabels = 1;
    EXPECT_EQ(s->SetColorCount(1257), 1256);
    EXPECT_EQ(s->colorCount, 1256);
    EXPECT_EQ(s->colors[5], 0x00ABCDEFu);  // no new ramp
    EXPECT_EQ(s->evenLabels, 1);
}

TEST(ColorScaleModel, ZeroAndNegativeCountsAreStoredAndWriteNoEntry) {
    // The lowest int once overflowed the entry count and ran past the table.
    for (int count : {0, -7, INT_MIN}) {
        auto s = std::make_unique<GColorScale>();
        // Entry 0 is the first a ramp would write, so its value shows whether a count without
        // entries touched the table.
        s->SetColor(0, 0x00ABCDEF);
        EXPECT_EQ(s->SetColorCount(count), 239);
        EXPECT_EQ(s->colorCount, count);
        EXPECT_EQ(s->colors[0], 0x00ABCDEFu);
        // The even labels are switched off although no colour was written, as the count itself was
        // accepted.
        EXPECT_EQ(s->evenLabels, 0);
    }
}

TEST(ColorScaleModel, SingleEntriesOutsideTheTableAreIgnored) {
    auto s = std::make_unique<GColorScale>();
    EXPECT_EQ(s->SetColor(1255, 0x00010203), 0);
    EXPECT_EQ(s->SetColor(1256, 0x00FFFFFF), 0);
    EXPECT_EQ(s->SetColor(-1, 0x00FFFFFF), 0);
    EXPECT_EQ(s->colors[1255], 0x00010203u);
    EXPECT_EQ(s->evenLabels, 1);  // entry by entry keeps the even labels

    // The result tells whether the index was valid, and the output changes only then: after both
    // failed reads it still holds the colour from entry 1255.
    gdi::COLORREF color = 7;
    EXPECT_TRUE(s->ColorAt(1255, color));
    EXPECT_EQ(color, 0x00010203u);
    EXPECT_FALSE(s->ColorAt(1256, color));
    EXPECT_FALSE(s->ColorAt(-1, color));
    EXPECT_EQ(color, 0x00010203u);
}

// SetLimits divides the range by the number of colours and writes one boundary more than that. For
// 5 colours from 0 to 10 the step is 2; with the limits exchanged it is -2 and the boundaries fall
// from 10 to 0.
TEST(ColorScaleModel, BoundaryExamples) {
    struct Case {
        int count;
        double lower, upper;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {5, 0, 10, {0, 2, 4, 6, 8, 10}},
        {5, 10, 0, {10, 8, 6, 4, 2, 0}},
        {1, -1, 1, {-1, 1}},
    };
    for (const Case& c : cases) {
        auto s = std::make_unique<GColorScale>();
        // The field is set directly, so no ramp is computed. It must be set before SetLimits,
        // which takes the number of steps from it.
        s->colorCount = c.count;
        EXPECT_EQ(s->SetLimits(c.lower, c.upper), 0);
        EXPECT_EQ(s->lowerLimit, c.lower);
        EXPECT_EQ(s->upperLimit, c.upper);
        for (std::size_t k = 0; k < c.expected.size(); ++k) EXPECT_DOUBLE_EQ(s->boundaries[k], c.expected[k]) << k;
    }
}

TEST(ColorScaleModel, ZeroCountWritesTheFirstBoundaryOnly) {
    for (int count : {0, -3}) {
        auto s = std::make_unique<GColorScale>();
        // 99 stands in the second boundary to show that it is not written when there are no bands;
        // the first still receives the lower limit.
        s->boundaries[1] = 99.0;
        s->colorCount = count;
        s->SetLimits(4, 10);
        EXPECT_EQ(s->boundaries[0], 4.0);
        EXPECT_EQ(s->boundaries[1], 99.0);
    }
}

TEST(ColorScaleModel, BoundariesAccumulateTheirStep) {
    // Ten steps of 0.1 added up fall short of 1.0; lower + 10 * step would not.
    auto s = std::make_unique<GColorScale>();
    s->colorCount = 10;
    s->SetLimits(0, 1);
    // Adding in the same order gives the same rounding, so exact comparison works here. The sum is
    // just below 1, so code that compares a value with the last boundary must not expect the upper
    // limit exactly.
    EXPECT_EQ(s->boundaries[10], 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1);
    EXPECT_NE(s->boundaries[10], 1.0);
}

TEST(ColorScaleModel, FullTableGivesOneMoreBoundary) {
    auto s = std::make_unique<GColorScale>();
    s->SetColorCount(1256);
    s->SetLimits(-5, 20);
    // The tolerance allows for the rounding that 1256 additions build up. Boundary 628 is halfway:
    // -5 + 25 / 2 = 7.5.
    EXPECT_NEAR(s->boundaries[1256], 20.0, 1e-9);
    EXPECT_NEAR(s->boundaries[628], 7.5, 1e-9);
}

TEST(ColorScaleModel, SingleBoundariesOutsideTheTableAreIgnored) {
    auto s = std::make_unique<GColorScale>();
    s->SetColorCount(1256);
    // With as many units as colours the step is 1, so each boundary starts out equal to its index.
    s->SetLimits(0, 1256);
    s->SetColorValue(3, -1.5);
    // Index 1256 exists in the boundary table, but SetColorValue accepts colour indices up to 1255
    // only. The uppermost boundary therefore keeps the value that SetLimits gave it.
    s->SetColorValue(1256, -1.5);
    s->SetColorValue(-1, -1.5);
    EXPECT_EQ(s->boundaries[3], -1.5);
    EXPECT_NEAR(s->boundaries[1256], 1256.0, 1e-9);
    // Single values must be set after the limits, because SetLimits computes the whole row anew.
    s->SetLimits(0, 1256);  // the next limits replace single boundaries again
    EXPECT_NEAR(s->boundaries[3], 3.0, 1e-12);
}

TEST(ColorScaleModel, SettersReturnWhatTheirExportsReturn) {
    auto s = std::make_unique<GColorScale>();
    // The previous number of places is returned, and a negative one is stored without being
    // corrected, as the next result shows.
    EXPECT_EQ(s->SetDecimalPlace(-4), 2);
    EXPECT_EQ(s->SetDecimalPlace(5), -4);
    EXPECT_EQ(s->SetVisible(0), 1);
    // The value is stored as given and not reduced to 1, so code that reads the field must not
    // compare it with 1.
    EXPECT_EQ(s->SetVisible(7), 0);
    EXPECT_EQ(s->visible, 7);
    EXPECT_EQ(s->SetShowItemBoundaries(1), 0);
    // The flag was 1 before this call, so the 0 is a fixed result and not the previous value.
    EXPECT_EQ(s->SetShowItemBoundaries(0), 0);
    EXPECT_EQ(s->showItemBoundaries, 0);
}

TEST(ColorScaleModel, FaceNamesAreCutToThirtyOneCharacters) {
    auto s = std::make_unique<GColorScale>();
    const std::string longName = std::string(31, 'A') + "overflow";
    s->SetFontFaceName(longName.c_str());
    EXPECT_EQ(std::string(s->legendFont.lfFaceName), std::string(31, 'A'));
    s->SetFontFaceName("Courier New");
    // The shorter name leaves nothing of the longer one before its terminator.
    EXPECT_STREQ(s->legendFont.lfFaceName, "Courier New");
    // A null name is ignored and the current face stays.
    s->SetFontFaceName(nullptr);
    EXPECT_STREQ(s->legendFont.lfFaceName, "Courier New");
    s->SetFontHeight(-40);
    EXPECT_EQ(s->legendFont.lfHeight, -40);
}

TEST(ColorScaleModel, SuffixOfThirtyOneIsStoredAndThirtyTwoRefused) {
    auto s = std::make_unique<GColorScale>();
    const std::string fits(31, 'm');
    const std::string tooLong(32, 'k');
    // Unlike a face name, a suffix that does not fit its 32 characters with the terminator is
    // refused whole and not cut. It comes first here so that suffixSet can be seen to stay 0.
    EXPECT_EQ(s->SetLabelSuffix(tooLong.c_str()), 0);
    EXPECT_EQ(s->suffixSet, 0);
    EXPECT_EQ(s->SetLabelSuffix(fits.c_str()), 0);
    EXPECT_EQ(s->suffixSet, 1);
    EXPECT_EQ(std::string(s->labelSuffix), fits);
    // A refusal after a success keeps the stored suffix, and null does not clear it either.
    EXPECT_EQ(s->SetLabelSuffix(tooLong.c_str()), 0);
    EXPECT_EQ(std::string(s->labelSuffix), fits);
    EXPECT_EQ(s->SetLabelSuffix(nullptr), 0);
    EXPECT_EQ(std::string(s->labelSuffix), fits);
}

}  // namespace
}  // namespace isolith

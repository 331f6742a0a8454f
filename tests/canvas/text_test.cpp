/*
 * Selects, measures, rotates and draws text on an 80 x 80 off-screen canvas, and compares the
 * results with the graphics layer or with the painted pixels. A canvas holds one font at a time:
 * select it, use it, then release it before selecting another. The functions ending in WithFont
 * leave no font behind. The last two tests change just the font description, which needs no device
 * context.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "picture.h"

namespace isolith {
namespace {

using namespace isolith::testing;

struct Text : ::testing::Test {
    Text() { StartPicture(canvas, 80, 80); }
    GCanvas canvas;
};

TEST_F(Text, TextColorRestoresOneStep) {
    canvas.SetTextColor(kRed);
    canvas.SetTextColor(kBlue);
    EXPECT_EQ(gdi::GetTextColor(canvas.GetDC()), kBlue);
    // One earlier colour is remembered, here red. The second restore below therefore stays at red
    // and does not go back to the colour before it.
    canvas.RestoreTextColor();
    EXPECT_EQ(canvas.textColor, kRed);
    EXPECT_EQ(gdi::GetTextColor(canvas.GetDC()), kRed);
    canvas.RestoreTextColor();
    EXPECT_EQ(canvas.textColor, kRed);
}

TEST_F(Text, SecondFontIsRefusedUntilReleased) {
    gdi::LOGFONTA description = canvas.fontDescription;
    description.lfHeight = 30;
    EXPECT_EQ(canvas.SelectFont(&description), 0);
    gdi::HFONT first = canvas.font;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(gdi::GetCurrentObject(canvas.GetDC(), gdi::OBJ_FONT), first);
    // A refused selection leaves the first handle in place, so ReleaseFont can still delete the
    // right font. SelectCanvasFont uses the same slot and is refused as well.
    EXPECT_EQ(canvas.SelectFont(&description), -1);
    EXPECT_EQ(canvas.SelectCanvasFont(), -1);
    EXPECT_EQ(canvas.font, first);
    EXPECT_EQ(canvas.SelectFont(nullptr), -1);
    EXPECT_EQ(canvas.ReleaseFont(), 0);
    EXPECT_EQ(canvas.font, nullptr);
    EXPECT_EQ(gdi::GetObjectType(first), 0u);  // deleted
    EXPECT_EQ(canvas.SelectCanvasFont(), 0);
    EXPECT_EQ(canvas.ReleaseFont(), 0);
}

TEST_F(Text, MeasureReportsTheExtentWidthPlusTwo) {
    ASSERT_EQ(canvas.SelectCanvasFont(), 0);
    gdi::SIZE extent{};
    // The graphics layer measures the same string with the same selected font, which gives a
    // reference that does not depend on the installed fonts.
    ASSERT_TRUE(gdi::GetTextExtentPoint32A(canvas.GetDC(), "abc", 3, &extent));
    int width = 0, height = 0;
    // The return value repeats the height; the two extra pixels go to the width alone.
    EXPECT_EQ(canvas.MeasureText("abc", width, height), extent.cy);
    EXPECT_EQ(width, extent.cx + 2);
    EXPECT_EQ(height, extent.cy);
    canvas.ReleaseFont();
    int width2 = 0, height2 = 0;
    canvas.MeasureTextWithFont("abc", width2, height2);
    EXPECT_EQ(width2, width);
    EXPECT_EQ(canvas.font, nullptr);
}

// Bounding box of the pixels that are not white.
PixelRect InkBox(const Picture& p) {
    // The box starts inside out, so the first inked pixel sets all four sides. On a blank picture
    // left stays greater than right, which a caller can test for.
    PixelRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.At(x, y) != kWhite) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST_F(Text, RotatedFontWritesUpward) {
    canvas.SetFontHeight(-12);
    ASSERT_EQ(canvas.SelectCanvasFont(), 0);
    // Font angles are in tenths of a degree, so 900 is a quarter turn counter-clockwise.
    EXPECT_EQ(canvas.RotateFont(900), 0);
    canvas.DrawText(30, 70, "HHHHHH");
    const PixelRect up = InkBox(Snapshot(canvas));
    ASSERT_LT(up.left, up.right);
    // Six letters in a row make a box much longer than wide, so its longer side shows the writing
    // direction. The same check with the sides swapped serves for the flat text.
    EXPECT_GT(up.bottom - up.top, 2 * (up.right - up.left));
    EXPECT_LE(up.bottom, 70);  // upward from the reference point

    GCanvas flat;
    StartPicture(flat, 80, 80);
    flat.SetFontHeight(-12);
    flat.SelectCanvasFont();
    flat.RotateFont(900);
    // The angle is absolute: 0 after 900 gives horizontal text again, where an added angle would
    // leave it upright.
    EXPECT_EQ(flat.RotateFont(0), 0);
    flat.DrawText(5, 30, "HHHHHH");
    const PixelRect across = InkBox(Snapshot(flat));
    EXPECT_GT(across.right - across.left, 2 * (across.bottom - across.top));
}

TEST_F(Text, TextIsDrawnInTheTextColor) {
    canvas.SetTextColor(kRed);
    canvas.DrawTextWithFont(5, 5, "Wm");
    const Picture p = Snapshot(canvas);
    // Count matches pure red only, so pixels blended with the background at glyph edges do not
    // count.
    EXPECT_GT(p.Count(kRed), 10);
    EXPECT_EQ(canvas.font, nullptr);
}

TEST_F(Text, FaceNameSetAfterAttachingIsUsedForLabels) {
    int arialWidth = 0, h = 0;
    canvas.MeasureTextWithFont("0.00", arialWidth, h);
    // The fixture has already set up the off-screen context, so no later attachment replaces this
    // name before the next measurement.
    canvas.SetFontFaceName("Liberation Mono");
    int monoWidth = 0;
    canvas.MeasureTextWithFont("0.00", monoWidth, h);
    EXPECT_GT(monoWidth, arialWidth);  // four fixed-width cells are wider
}

TEST(TextAttributes, FaceNamesAreCutToWhatTheDescriptionHolds) {
    GCanvas canvas;
    canvas.SetFontFaceName("An overly long face name of forty chars.");
    // The field holds 32 characters including the terminator, which leaves 31 for the name.
    EXPECT_EQ(std::strlen(canvas.fontDescription.lfFaceName), 31u);
    EXPECT_EQ(std::strncmp(canvas.fontDescription.lfFaceName, "An overly long face name of for", 31), 0);
    canvas.SetFontFaceName("Liberation Serif");
    EXPECT_STREQ(canvas.fontDescription.lfFaceName, "Liberation Serif");
}

TEST(TextAttributes, TextAngleTruncatesTowardZero) {
    GCanvas canvas;
    EXPECT_EQ(canvas.SetTextAngle(450.7), 0);
    // The angle is neither rounded to 451 nor changed in any other way; escapement and orientation
    // get the same value.
    EXPECT_EQ(canvas.fontDescription.lfEscapement, 450);
    EXPECT_EQ(canvas.fontDescription.lfOrientation, 450);
    canvas.SetTextAngle(-0.9);
    EXPECT_EQ(canvas.fontDescription.lfEscapement, 0);
    canvas.SetTextAngle(1e300);
    // A value beyond the range of int is held at INT_MAX; converting it directly would be
    // undefined in C++.
    EXPECT_EQ(canvas.fontDescription.lfEscapement, INT_MAX);
}

}  // namespace
}  // namespace isolith

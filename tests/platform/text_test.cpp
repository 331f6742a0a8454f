/*
 * Exercises GDI text output by drawing onto small off-screen surfaces and reading the pixels back.
 * Drawing tests select a font, set the background mode, call TextOutA and reduce the surface to
 * the bounds and counts of its non-white pixels. Those figures are compared with the reference
 * point and often with the extent measured for the same string and font. Where glyph shapes matter
 * the assertions are ranges, so they do not hang on exact outlines; cell sizes and metrics are
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#ifndef _WIN32
#include "platform/fonts/font_match.h"
#endif
#include "platform/surface_fixture.h"

namespace gdi_test {
namespace {

// A pixel of this colour counts as unpainted, so the surfaces have to start out white for the
// bounds to mean anything.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The height keeps its GDI meaning: positive asks for a cell height, negative for a character
// height, 0 for the default. The escapement is in tenths of a degree and is copied to the
// orientation, because the two must agree outside the advanced graphics mode.
HFONT arial(LONG height, LONG escapement = 0, LONG weight = FW_NORMAL) {
    LOGFONTA f{};
    f.lfHeight = height;
    f.lfEscapement = escapement;
    f.lfOrientation = escapement;
    f.lfWeight = weight;
    f.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(f.lfFaceName, "Arial");
    return CreateFontIndirectA(&f);
}

// Right and bottom are exclusive. The starting values are inverted so that the first painted pixel
// replaces all four edges. On a blank surface they stay inverted, and a check such as "left is at
// least 10" then passes, so tests also need a check on the count or the width.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int painted = 0;
    int partial = 0;  // pixels between background and text colour
};

Box paintedBox(const Surface32& s) {
    Box b;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            const COLORREF c = s.color(x, y);
            if (c == kWhite) continue;
            b.left = std::min(b.left, x);
            b.top = std::min(b.top, y);
            // One past the pixel, so that right - left is a width: a single pixel at x = 7 gives 7
            // and 8, a width of 1.
            b.right = std::max(b.right, x + 1);
            b.bottom = std::max(b.bottom, y + 1);
            ++b.painted;
            // Text is black unless a test sets a colour, so over white this counts blended edge
            // pixels. Over a coloured background the fill would be counted too.
            b.partial += c != RGB(0, 0, 0);
        }
    }
    return b;
}

#ifndef _WIN32
// Our own face matching; on Windows the system matches fonts.
TEST(Fonts, ArialResolvesToAMetricCompatibleFace) {
    gdi::detail::FaceFile face;
    ASSERT_TRUE(gdi::detail::matchFace("Arial", 400, false, face));
    EXPECT_NE(face.path.find("LiberationSans"), std::string::npos) << face.path;
    ASSERT_TRUE(gdi::detail::matchFace("Arial", 700, false, face));
    // The bound is 600 rather than 700, so a semi-bold file is accepted as well.
    EXPECT_GE(face.weight, 600) << face.path;
}
#endif

TEST(Fonts, PositiveHeightIsTheCellNegativeTheCharacter) {
    Surface32 s(10, 10);
    for (LONG height : {12, 18, 30}) {
        Selected font(s.dc(), arial(height));
        TEXTMETRICA m{};
        ASSERT_TRUE(GetTextMetricsA(s.dc(), &m));
        EXPECT_EQ(m.tmHeight, height);
        EXPECT_EQ(m.tmAscent + m.tmDescent, m.tmHeight);
    }
    for (LONG height : {-11, -16, -40}) {
        Selected font(s.dc(), arial(height));
        TEXTMETRICA m{};
        ASSERT_TRUE(GetTextMetricsA(s.dc(), &m));
        // A character height is the cell less its internal leading: for -16, a cell of 18 has to
        // report a leading of 2.
        EXPECT_EQ(m.tmHeight - m.tmInternalLeading, -height);
    }
}

TEST(Text, MeasuredExtentMatchesTheDrawnGlyphs) {
    Surface32 s(120, 40);
    Selected font(s.dc(), arial(18));
    SetBkMode(s.dc(), TRANSPARENT);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(s.dc(), "Hello 42", 8, &size));
    EXPECT_EQ(size.cy, 18);
    // Arial's advances at this size: roughly half the height per character.
    EXPECT_GT(size.cx, 8 * 6);
    // Eight characters, so the width has to lie strictly between 48 and 88 pixels.
    EXPECT_LT(size.cx, 8 * 11);
    SIZE empty{};
    ASSERT_TRUE(GetTextExtentPoint32A(s.dc(), "", 0, &empty));
    EXPECT_EQ(empty.cx, 0);
    EXPECT_FALSE(GetTextExtentPoint32A(s.dc(), "abc", -1, &empty));
    ASSERT_TRUE(TextOutA(s.dc(), 10, 5, "Hello 42", 8));
    const Box b = paintedBox(s);
    EXPECT_GE(b.left, 10);
    EXPECT_LE(b.right, 10 + size.cx);
    EXPECT_GE(b.top, 5);
    EXPECT_LE(b.bottom, 5 + size.cy);
    // The four bounds above would also pass on a blank surface; this one demands ink across more
    // than three quarters of the measured width.
    EXPECT_GT(b.right - b.left, size.cx * 3 / 4);
    EXPECT_GT(b.partial, 0) << "anti-aliased edges blend into the background";
}

TEST(Text, OpaqueBackgroundFillsTheTextCell) {
    Surface32 s(80, 30);
    Selected font(s.dc(), arial(-12));
    SIZE size{};
    GetTextExtentPoint32A(s.dc(), "Wave", 4, &size);
    SetBkMode(s.dc(), OPAQUE);
    SetBkColor(s.dc(), RGB(0, 0, 255));
    TextOutA(s.dc(), 3, 4, "Wave", 4);
    const Box b = paintedBox(s);
    // The blue fill reaches every edge of the cell, whatever the glyphs leave empty, so the box
    // can be compared exactly with the measured extent.
    EXPECT_EQ(b.left, 3);
    EXPECT_EQ(b.top, 4);
    EXPECT_EQ(b.right, 3 + size.cx);
    EXPECT_EQ(b.bottom, 4 + size.cy);
}

TEST(Text, AlignmentPlacesTheReferencePoint) {
    struct Case {
        UINT align;
        bool leftOfX, aboveY;
    };
    // With the reference point at (60, 30), right and top put the text left of it and downward,
    // left and bottom put it right and upward. On the baseline "Axis" counts as above, since none
    // of its letters descends.
    for (const Case c : {Case{TA_RIGHT | TA_TOP, true, false}, Case{TA_LEFT | TA_BOTTOM, false, true},
                         Case{TA_RIGHT | TA_BASELINE, true, true}}) {
        Surface32 s(120, 60);
        Selected font(s.dc(), arial(16));
        SetBkMode(s.dc(), TRANSPARENT);
        SetTextAlign(s.dc(), c.align);
        TextOutA(s.dc(), 60, 30, "Axis", 4);
        const Box b = paintedBox(s);
        // An empty box would satisfy each of the checks that follow.
        ASSERT_GT(b.painted, 0);
        if (c.leftOfX) {
            EXPECT_LE(b.right, 60);
        } else {
            EXPECT_GE(b.left, 60);
        }
        if (c.aboveY) {
            EXPECT_LE(b.bottom, 31);  // the baseline row itself may be touched
        } else {
            EXPECT_GE(b.top, 30);
        }
    }
}

// The 900 tenths turn the text a quarter counter-clockwise. The measured extent stays that of the
// unturned text, so cx limits the vertical span here and cy the horizontal one.
TEST(Text, EscapementNineHundredReadsUpward) {
    Surface32 s(60, 120);
    Selected font(s.dc(), arial(18, 900));
    SetBkMode(s.dc(), TRANSPARENT);
    SIZE size{};
    GetTextExtentPoint32A(s.dc(), "Upward", 6, &size);
    ASSERT_TRUE(TextOutA(s.dc(), 20, 100, "Upward", 6));
    const Box b = paintedBox(s);
    // The baseline runs up from (20, 100); the glyphs stand right of it...
    EXPECT_GE(b.left, 20);
    EXPECT_LE(b.right, 20 + size.cy);
    EXPECT_LE(b.bottom, 100);
    EXPECT_GE(b.top, 100 - size.cx);
    EXPECT_GT(b.bottom - b.top, size.cx * 3 / 4);
    // ... and the first letter is at the bottom: "U" has no pixels in the
    // band below the text's lowest rows that "d" would leave empty.
    int lowRows = 0;
    // These are the ten rows just above the start point. Text running down or across from (20,
    // 100) would leave them blank.
    for (int y = 90; y < 100; ++y)
        for (int x = 20; x < 40; ++x) lowRows += s.color(x, y) != kWhite;
    EXPECT_GT(lowRows, 0);
}

TEST(Text, UnderlineRunsTheWidthBelowTheBaseline) {
    Surface32 s(80, 30);
    LOGFONTA f{};
    f.lfHeight = 18;
    f.lfUnderline = 1;
    std::strcpy(f.lfFaceName, "Arial");
    Selected font(s.dc(), CreateFontIndirectA(&f));
    SetBkMode(s.dc(), TRANSPARENT);
    // Puts the baseline at the y passed to TextOutA, so the search for the line can start at row
    // 15.
    SetTextAlign(s.dc(), TA_LEFT | TA_BASELINE);
    SIZE size{};
    GetTextExtentPoint32A(s.dc(), "v v", 3, &size);
    TextOutA(s.dc(), 5, 15, "v v", 3);
    // Some row just below the baseline is painted along the whole width,
    // including under the space.
    bool found = false;
    // The offset of the line depends on the face, so five rows are tried. Letters without
    // descenders and the space between them cannot fill a row, so a full run of cx pixels can only
    // be the underline.
    for (int y = 15; y < 20 && !found; ++y) {
        int run = 0;
        for (int x = 5; x < 5 + size.cx; ++x) run += s.color(x, y) != kWhite;
        found = run == size.cx;
    }
    EXPECT_TRUE(found);
}

TEST(Text, BoldPaintsMoreThanNormal) {
    int painted[2];
    int i = 0;
    for (LONG weight : {FW_NORMAL, FW_BOLD}) {
        Surface32 s(100, 30);
        Selected font(s.dc(), arial(18, 0, weight));
        SetBkMode(s.dc(), TRANSPARENT);
        TextOutA(s.dc(), 2, 2, "Legend", 6);
        painted[i++] = paintedBox(s).painted;
    }
    EXPECT_GT(painted[1], painted[0]);
}

TEST(Text, HugeAndTinyHeightsDrawWithinBounds) {
    // INT32_MIN has no positive counterpart in 32 bits, so code that negates a character height
    // has to treat it specially. The assertions cover the return values and the extent, not the
    // pixels.
    for (LONG height : {INT32_MIN, -5000, 1, 0, 100000}) {
        Surface32 s(40, 30);
        Selected font(s.dc(), arial(height));
        SetBkMode(s.dc(), TRANSPARENT);
        EXPECT_TRUE(TextOutA(s.dc(), 2, 2, "W8", 2)) << height;
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32A(s.dc(), "W8", 2, &size));
        EXPECT_GT(size.cy, 0);
    }
}

TEST(Text, DefaultFontsDrawAndBadArgumentsAreHandled) {
    Surface32 s(100, 30);
    SetBkMode(s.dc(), TRANSPARENT);
    EXPECT_TRUE(TextOutA(s.dc(), 2, 2, "System", 6));
    const int painted = paintedBox(s).painted;
    EXPECT_GT(painted, 0);
    // A null text draws nothing, whatever its length; a negative length fails.
    EXPECT_TRUE(TextOutA(s.dc(), 40, 2, nullptr, 3));
    EXPECT_EQ(paintedBox(s).painted, painted);
    EXPECT_FALSE(TextOutA(s.dc(), 2, 2, "x", -1));
    EXPECT_FALSE(TextOutA(nullptr, 2, 2, "x", 1));
    // Adding a text width or cell height to INT32_MAX would overflow; text far outside the surface
    // still has to report success.
    EXPECT_TRUE(TextOutA(s.dc(), INT32_MIN, INT32_MAX, "far", 3));
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
}

TEST(Text, DefaultGuiFontNamesItsFace) {
    Surface32 s(10, 10);
    char face[40];
    SelectObject(s.dc(), GetStockObject(DEFAULT_GUI_FONT));
    // The returned count includes the terminating zero: 12 characters and 1.
    EXPECT_EQ(GetTextFaceA(s.dc(), sizeof face, face), 13);
    EXPECT_STREQ(face, "MS Shell Dlg");
}

}  // namespace
}  // namespace gdi_test

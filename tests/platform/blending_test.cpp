/*
 * Paints through GDI calls onto small 32-bit surfaces and reads the pixels back to pin down two
 * things: how AlphaBlend mixes or refuses its source, and what painting leaves in a pixel's fourth
 * byte. The blend tests fill a source surface, blend it over a picture and compare colours, with a
 * tolerance where the division may round. The fourth-byte test walks a table of operations, runs
 * each on a fresh surface with a known fill and looks at the pixels that changed, so a new table
 * entry is enough to cover another operation.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/surface_fixture.h"

namespace gdi_test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Blending divides by 255, so a result may round either way: 127 and 128 count as equal, 127 and
// 129 do not. The BYTE channels widen to int before the subtraction, so a negative difference
// doesn't wrap.
bool near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 1 && std::abs(GetGValue(a) - GetGValue(b)) <= 1 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 1;
}

TEST(AlphaBlend, PremultipliedSourceAtAlpha128) {
    Surface32 source(3, 1, 0);
    // Raw pixels are 0xAARRGGBB, while a COLORREF keeps red in its low byte, so the two can't be
    // compared directly.
    source.bits()[0] = 0xFFFF0000u;  // opaque red
    source.bits()[1] = 0x80008000u;  // green at half coverage, premultiplied
    source.bits()[2] = 0x00000000u;  // transparent
    Surface32 picture(3, 1);
    ASSERT_TRUE(AlphaBlend(picture.dc(), 0, 0, 3, 1, source.dc(), 0, 0, 3, 1,
                           BLENDFUNCTION{AC_SRC_OVER, 0, 128, AC_SRC_ALPHA}));
    // (alpha * drawn + (255 - alpha) * picture) / 255 for the opaque pixel.
    EXPECT_TRUE(near(picture.color(0, 0), RGB(255, 127, 127))) << std::hex << picture.color(0, 0);
    // Source alpha 128 scaled by 128 leaves 64 of the source over the white.
    EXPECT_TRUE(near(picture.color(1, 0), RGB(191, 255, 191))) << std::hex << picture.color(1, 0);
    // Compared exactly: a zero source adds nothing and takes nothing away, so no rounding is
    // involved.
    EXPECT_EQ(picture.color(2, 0), kWhite);
}

TEST(AlphaBlend, ConstantAlphaEndsAndStretching) {
    struct Case {
        BYTE alpha;
        COLORREF expected;
    };
    // AlphaFormat is 0 here, so the zero fourth byte doesn't make the blue transparent. At alpha
    // 128 red becomes (128 * 0 + 127 * 255) / 255 = 127, and blue stays 255.
    for (const Case c : {Case{0, kWhite}, Case{128, RGB(127, 127, 255)}, Case{255, RGB(0, 0, 255)}}) {
        Surface32 source(2, 2, 0x000000FFu);  // blue, fourth byte 0
        Surface32 picture(8, 8);
        ASSERT_TRUE(
            AlphaBlend(picture.dc(), 0, 0, 8, 8, source.dc(), 0, 0, 2, 2, BLENDFUNCTION{AC_SRC_OVER, 0, c.alpha, 0}));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) EXPECT_TRUE(near(picture.color(x, y), c.expected)) << int{c.alpha};
    }
    // Stretching picks the source pixel under each destination centre.
    Surface32 source(2, 1, 0xFF000000u);
    source.bits()[1] = 0xFFFFFFFFu;
    Surface32 picture(6, 1, 0x00808080u);
    AlphaBlend(picture.dc(), 0, 0, 6, 1, source.dc(), 0, 0, 2, 1, BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    // The centre of x = 2 maps to 2.5 * 2 / 6 = 0.83, in the black source pixel, and that of x = 3
    // to 1.17, in the white one. Black shows as dots.
    EXPECT_EQ(picture.map(RGB(0, 0, 0)), "...###\n");
}

TEST(AlphaBlend, RefusesWhatTheSystemRefuses) {
    Surface32 source(4, 4), picture(8, 8);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    EXPECT_FALSE(AlphaBlend(picture.dc(), 0, 0, 8, 8, source.dc(), 2, 2, 4, 4, blend));  // past the source
    EXPECT_FALSE(AlphaBlend(picture.dc(), 0, 0, -8, 8, source.dc(), 0, 0, 4, 4, blend));
    EXPECT_FALSE(AlphaBlend(picture.dc(), 0, 0, 8, 8, nullptr, 0, 0, 4, 4, blend));
    EXPECT_FALSE(AlphaBlend(picture.dc(), 0, 0, 4, 4, picture.dc(), 2, 2, 4, 4, blend));  // overlapping
    // A negative source width is refused even though columns 0 to 3, which it would mirror, exist.
    EXPECT_FALSE(AlphaBlend(picture.dc(), 0, 0, 8, 8, source.dc(), 4, 0, -4, 4, blend));
    EXPECT_FALSE(AlphaBlend(picture.dc(), 0, 0, 8, 8, source.dc(), -1, 0, 4, 4, blend));
    EXPECT_TRUE(AlphaBlend(picture.dc(), 0, 0, 2, 2, picture.dc(), 4, 4, 2, 2, blend));  // apart
    // The right and bottom edges come to INT32_MIN + INT32_MAX = -1, so nothing lands on the
    // surface, yet the call must succeed.
    EXPECT_TRUE(AlphaBlend(picture.dc(), INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, source.dc(), 0, 0, 4, 4, blend));
}

// Whatever BlendOp and BlendFlags hold, the blend is source-over; only the
// AC_SRC_ALPHA bit of AlphaFormat is read.
TEST(AlphaBlend, OnlySourceOverAndThePerPixelBitCount) {
    Surface32 source(1, 1, 0x80400000u);  // red 0x40 at alpha 0x80, premultiplied
    std::uint32_t expected[2] = {0, 0};
    for (const BLENDFUNCTION f :
         {BLENDFUNCTION{AC_SRC_OVER, 0, 200, 0}, BLENDFUNCTION{1, 0, 200, 0}, BLENDFUNCTION{0xFF, 1, 200, 2},
          BLENDFUNCTION{AC_SRC_OVER, 0, 200, AC_SRC_ALPHA}, BLENDFUNCTION{2, 0, 200, 3}}) {
        Surface32 picture(1, 1, 0x40808080u);
        ASSERT_TRUE(AlphaBlend(picture.dc(), 0, 0, 1, 1, source.dc(), 0, 0, 1, 1, f)) << int{f.BlendOp};
        // AC_SRC_ALPHA is 1, so formats 0 and 2 share slot 0, while 1 and 3 share slot 1.
        std::uint32_t& first = expected[f.AlphaFormat & AC_SRC_ALPHA];
        // The first blend in a slot becomes the reference for later ones. Zero can mark an empty
        // slot because the grey picture shows through at alpha 200 and keeps a real result
        // non-zero.
        if (first == 0) first = picture.raw(0, 0);
        EXPECT_EQ(picture.raw(0, 0), first) << int{f.BlendOp} << " " << int{f.AlphaFormat};
    }
    // Green tells them apart: about 128 * 55 / 255 = 28 without per-pixel alpha, about 78 with it.
    EXPECT_NE(expected[0], expected[1]);
}

// Every drawing operation, each painting part of a 24 x 16 surface, and the
// fourth byte it leaves in the pixels it paints: drawing writes 0, copies
// from a 32-bit source carry the source's.
struct Operation {
    const char* name;
    void (*paint)(HDC dc);
    std::uint32_t fourth = 0;
};

const Operation kOperations[] = {
    {"LineTo",
     [](HDC dc) {
         MoveToEx(dc, 1, 1, nullptr);
         LineTo(dc, 20, 12);
     }},
    {"wide Polyline",
     [](HDC dc) {
         Selected pen(dc, CreatePen(PS_SOLID, 4, RGB(9, 9, 9)));
         const POINT points[] = {{2, 2}, {20, 4}, {10, 14}};
         Polyline(dc, points, 3);
     }},
    {"Polygon",
     [](HDC dc) {
         Selected brush(dc, CreateSolidBrush(RGB(1, 200, 3)));
         const POINT points[] = {{2, 2}, {20, 4}, {10, 14}};
         Polygon(dc, points, 3);
     }},
    {"Rectangle", [](HDC dc) { Rectangle(dc, 3, 3, 12, 9); }},
    {"PatBlt", [](HDC dc) { PatBlt(dc, 5, 5, 6, 6, BLACKNESS); }},
    {"DSTINVERT", [](HDC dc) { PatBlt(dc, 5, 5, 6, 6, DSTINVERT); }},
    {"FillRect",
     [](HDC dc) {
         const RECT r{1, 1, 9, 5};
         FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
     }},
    {"SetPixel", [](HDC dc) { SetPixel(dc, 4, 4, RGB(255, 0, 0)); }},
    {"text",
     [](HDC dc) {
         SetBkMode(dc, TRANSPARENT);
         TextOutA(dc, 1, 0, "Ag", 2);
     }},
    {"opaque text",
     [](HDC dc) {
         SetBkMode(dc, OPAQUE);
         SetBkColor(dc, RGB(0, 0, 100));
         TextOutA(dc, 1, 0, "Ag", 2);
     }},
    {"BitBlt",
     [](HDC dc) {
         Surface32 source(8, 8, 0xFF00FF00u);
         BitBlt(dc, 2, 2, 8, 8, source.dc(), 0, 0, SRCCOPY);
     },
     0xFF},
    {"StretchDIBits",
     [](HDC dc) {
         const std::uint32_t pixels[2] = {0xFFFF0000u, 0xFF0000FFu};
         BITMAPINFO info{};
         info.bmiHeader = BITMAPINFOHEADER{40, 2, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
         StretchDIBits(dc, 3, 3, 10, 5, 0, 0, 2, 1, pixels, &info, DIB_RGB_COLORS, SRCCOPY);
     },
     0xFF},
};

TEST(FourthByte, DrawingWritesZeroCopiesCarryTheSourcesUntouchedKeepTheirs) {
    // The fourth byte starts non-zero so that a written 0 shows: DSTINVERT, for example, takes
    // this to 0x00EDCBA9.
    constexpr std::uint32_t kUntouched = 0xFF123456u;
    for (const Operation& op : kOperations) {
        Surface32 s(24, 16, kUntouched);
        op.paint(s.dc());
        int painted = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 24; ++x) {
                const std::uint32_t v = s.raw(x, y);
                // The whole word is compared, so a copy that also leaves 0xFF on top is told apart
                // by its colour. An entry must therefore paint some other colour than this one.
                if (v == kUntouched) continue;
                ++painted;
                EXPECT_EQ(v >> 24, op.fourth) << op.name << " left a wrong fourth byte at " << x << "," << y;
            }
        }
        // Without this an operation that drew nothing would pass, as no pixel would have been
        // checked.
        EXPECT_GT(painted, 0) << op.name;
    }
}

}  // namespace
}  // namespace gdi_test

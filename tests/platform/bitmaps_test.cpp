#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "platform/surface_fixture.h"

namespace gdi_test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A BITMAPINFO with room for a full colour table.
struct Info {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

Info infoFor(int width, int height, int bpp) {
    Info info{};
    info.header = BITMAPINFOHEADER{40, width, height, 1, static_cast<WORD>(bpp), BI_RGB, 0, 0, 0, 0, 0};
    return info;
}

BITMAPINFO* asInfo(Info& info) {
    return reinterpret_cast<BITMAPINFO*>(&info);
}

TEST(DibSection, EveryDepthStoresAndReadsItsColours) {
    for (int bpp : {1, 4, 8, 16, 24, 32}) {
        Info info = infoFor(13, 5, bpp);
        // Palette formats get red, green, blue and white at the front.
        info.colors[0] = RGBQUAD{0, 0, 255, 0};
        info.colors[1] = RGBQUAD{255, 255, 255, 0};
        info.colors[2] = RGBQUAD{0, 255, 0, 0};
        info.colors[3] = RGBQUAD{255, 0, 0, 0};
        HDC dc = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(dc, asInfo(info), DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap, nullptr) << bpp;
        ASSERT_NE(bits, nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        const COLORREF colors[] = {kRed, kWhite, kGreen, kBlue};
        const int usable = bpp == 1 ? 2 : 4;
        for (int i = 0; i < usable; ++i) SetPixel(dc, 3 * i, 1, colors[i]);
        for (int i = 0; i < usable; ++i) EXPECT_EQ(GetPixel(dc, 3 * i, 1), colors[i]) << bpp << " colour " << i;
        EXPECT_EQ(GetPixel(dc, 13, 1), CLR_INVALID);
        DIBSECTION ds{};
        ASSERT_EQ(GetObjectA(bitmap, sizeof ds, &ds), static_cast<int>(sizeof ds));
        EXPECT_EQ(ds.dsBm.bmBitsPixel, bpp);
        EXPECT_EQ(ds.dsBm.bmWidthBytes, ((13 * bpp + 31) / 32) * 4);
        EXPECT_EQ(ds.dsBm.bmBits, bits);
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
}

TEST(DibSection, PixelLayoutOf24And16Bits) {
    HDC dc = CreateCompatibleDC(nullptr);
    Info info = infoFor(3, 2, 24);  // bottom-up
    void* bits = nullptr;
    HBITMAP b24 = CreateDIBSection(dc, asInfo(info), DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, b24);
    SetPixel(dc, 1, 0, RGB(1, 2, 3));  // top row = last stored row
    const auto* p = static_cast<const BYTE*>(bits);
    EXPECT_EQ(p[12 + 3], 3);  // rows are 12 bytes: 9 + 3 padding
    EXPECT_EQ(p[12 + 4], 2);
    EXPECT_EQ(p[12 + 5], 1);
    SelectObject(dc, old);
    DeleteObject(b24);

    info = infoFor(2, -1, 16);
    HBITMAP b16 = CreateDIBSection(dc, asInfo(info), DIB_RGB_COLORS, &bits, nullptr, 0);
    old = SelectObject(dc, b16);
    SetPixel(dc, 0, 0, kRed);
    SetPixel(dc, 1, 0, kBlue);
    WORD words[2];
    std::memcpy(words, bits, sizeof words);
    EXPECT_EQ(words[0], 0x7C00);
    EXPECT_EQ(words[1], 0x001F);
    SelectObject(dc, old);
    DeleteObject(b16);
    DeleteDC(dc);
}

TEST(DibSection, AbsurdSizesAndBadHeadersFailCleanly) {
    HDC dc = CreateCompatibleDC(nullptr);
    struct Case {
        int width, height, bpp;
    };
    for (const Case c : {Case{100000, 100000, 32}, Case{INT_MAX, 1, 32}, Case{1, INT_MIN, 8}, Case{0, 10, 32},
                         Case{-5, 10, 32}, Case{10, 0, 32}, Case{10, 10, 7}, Case{65536, 32768, 8}}) {
        Info info = infoFor(c.width, c.height, c.bpp);
        void* bits = &info;
        EXPECT_EQ(CreateDIBSection(dc, asInfo(info), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr)
            << c.width << "x" << c.height << "x" << c.bpp;
        EXPECT_EQ(bits, nullptr);
    }
    EXPECT_EQ(CreateDIBSection(dc, nullptr, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dc, 1 << 20, 1 << 20), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dc, INT_MIN, 10), nullptr);  // a size without a magnitude
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(screen, 100000, 100000), nullptr);
    ReleaseDC(nullptr, screen);
    DeleteDC(dc);
}

TEST(CompatibleBitmap, FollowsTheContextsBitmap) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAP bm{};
    // A fresh memory context holds a 1 x 1 monochrome bitmap.
    GetObjectA(GetCurrentObject(memory, OBJ_BITMAP), sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    HBITMAP mono = CreateCompatibleBitmap(memory, 20, 10);
    GetObjectA(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    HBITMAP colour = CreateCompatibleBitmap(screen, 20, 10);
    GetObjectA(colour, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmWidth, 20);
    EXPECT_EQ(bm.bmHeight, 10);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(memory, BITSPIXEL), 32);
    // Drawing into the compatible colour bitmap works.
    HGDIOBJ old = SelectObject(memory, colour);
    SelectObject(memory, GetStockObject(BLACK_BRUSH));
    PatBlt(memory, 0, 0, 20, 10, PATCOPY);
    EXPECT_EQ(GetPixel(memory, 19, 9), RGB(0, 0, 0));
    // A bitmap lives in one context at a time.
    HDC other = CreateCompatibleDC(screen);
    EXPECT_EQ(SelectObject(other, colour), nullptr);
    // The screen has no pixels to draw on, and drawing there is harmless.
    EXPECT_EQ(GetPixel(screen, 0, 0), CLR_INVALID);
    EXPECT_TRUE(PatBlt(screen, 0, 0, 10, 10, WHITENESS));
    SelectObject(memory, old);
    DeleteDC(other);
    DeleteObject(colour);
    DeleteObject(mono);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

TEST(CompatibleBitmap, NegativeSizesCountByTheirMagnitude) {
    HDC memory = CreateCompatibleDC(nullptr);
    struct Case {
        int width, height, made_width, made_height;
    };
    for (const Case c : {Case{-1, 10, 1, 10}, Case{10, -1, 10, 1}, Case{-5, -5, 5, 5}, Case{-3, 0, 1, 1}}) {
        for (HBITMAP made :
             {CreateCompatibleBitmap(memory, c.width, c.height), CreateBitmap(c.width, c.height, 1, 32, nullptr)}) {
            ASSERT_NE(made, nullptr) << c.width << " x " << c.height;
            BITMAP bm{};
            ASSERT_NE(GetObjectA(made, sizeof bm, &bm), 0);
            EXPECT_EQ(bm.bmWidth, c.made_width) << c.width << " x " << c.height;
            EXPECT_EQ(bm.bmHeight, c.made_height) << c.width << " x " << c.height;
            DeleteObject(made);
        }
    }
    DeleteDC(memory);
}

// A 16 x 12 picture: a red left half, a blue bottom-right quarter, white
// elsewhere, and one green pixel at (1, 0).
void paintPicture(const Surface32& s) {
    SelectObject(s.dc(), GetStockObject(NULL_PEN));
    RECT left{0, 0, 8, 12}, quarter{8, 6, 16, 12};
    HBRUSH red = CreateSolidBrush(kRed), blue = CreateSolidBrush(kBlue);
    FillRect(s.dc(), &left, red);
    FillRect(s.dc(), &quarter, blue);
    SetPixel(s.dc(), 1, 0, kGreen);
    DeleteObject(red);
    DeleteObject(blue);
}

TEST(GetDIBits, ConvertsToEachRequestedDepthBottomUp) {
    Surface32 s(5, 12);  // width 5: rows need padding at 8, 16 and 24 bits
    SelectObject(s.dc(), GetStockObject(NULL_PEN));
    paintPicture(s);
    for (int bpp : {32, 24, 16, 8}) {
        Info info = infoFor(5, 12, bpp);
        const std::size_t stride = static_cast<std::size_t>(((5 * bpp + 31) / 32) * 4);
        std::vector<BYTE> bits(stride * 12, 0xAB);
        ASSERT_EQ(GetDIBits(s.dc(), s.bitmap(), 0, 12, bits.data(), asInfo(info), DIB_RGB_COLORS), 12) << bpp;
        EXPECT_EQ(info.header.biSizeImage, stride * 12);
        // The top-left pixels of the picture are in the last stored row.
        const BYTE* top = bits.data() + stride * 11;
        auto colorAt = [&](const BYTE* row, int x) -> COLORREF {
            switch (bpp) {
                case 32:
                case 24: {
                    const BYTE* p = row + x * (bpp / 8);
                    return RGB(p[2], p[1], p[0]);
                }
                case 16: {
                    const int v = row[2 * x] | (row[2 * x + 1] << 8);
                    return RGB(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
                }
                default: {
                    const RGBQUAD q = info.colors[row[x]];
                    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
                }
            }
        };
        EXPECT_EQ(colorAt(top, 0), kRed) << bpp;
        EXPECT_EQ(colorAt(top, 1), kGreen) << bpp;
        EXPECT_EQ(colorAt(bits.data(), 4), kRed) << bpp;  // bottom row, still the red half
        if (bpp == 32) {
            EXPECT_EQ(top[3], 0);
        }
    }
    // Asking for the format only.
    Info info{};
    info.header.biSize = 40;
    ASSERT_NE(GetDIBits(s.dc(), s.bitmap(), 0, 12, nullptr, asInfo(info), DIB_RGB_COLORS), 0);
    EXPECT_EQ(info.header.biWidth, 5);
    EXPECT_EQ(info.header.biHeight, 12);
    EXPECT_EQ(info.header.biBitCount, 32);
    EXPECT_EQ(info.header.biSizeImage, 5u * 4 * 12);
}

// Palette formats read from a colour bitmap get the whole default table of
// their depth, whatever biClrUsed says, and every pixel its nearest entry.
TEST(GetDIBits, PaletteFormatsGetTheWholeDefaultTable) {
    struct Entry {
        int index;
        COLORREF color;
    };
    const struct {
        int bpp;
        BYTE redIndex;  // of the nearest entry to pure red
        std::vector<Entry> entries;
    } cases[] = {
        {1, 0, {{0, 0}, {1, kWhite}}},
        {4, 9, {{1, RGB(128, 0, 0)}, {7, RGB(128, 128, 128)}, {8, RGB(192, 192, 192)}, {15, kWhite}}},
        // A cube of eight reds, eight greens and four blues, red fastest,
        // inside the first and last ten static colours.
        {8,
         249,
         {{0, 0},
          {7, RGB(192, 192, 192)},
          {9, RGB(166, 202, 240)},
          {10, RGB(0x40, 0x20, 0)},
          {100, RGB(0x80, 0x80, 0x40)},
          {245, RGB(0xA0, 0xC0, 0xC0)},
          {246, RGB(255, 251, 240)},
          {249, kRed},
          {255, kWhite}}},
    };
    Surface32 s(4, 2, 0x00FF0000u);  // red
    for (const auto& c : cases) {
        Info info = infoFor(4, 2, c.bpp);
        info.header.biClrUsed = 2;
        for (RGBQUAD& q : info.colors) q = RGBQUAD{1, 2, 3, 4};
        BYTE bits[8];
        std::memset(bits, 0xEE, sizeof bits);
        ASSERT_EQ(GetDIBits(s.dc(), s.bitmap(), 0, 2, bits, asInfo(info), DIB_RGB_COLORS), 2) << c.bpp;
        EXPECT_EQ(info.header.biClrUsed, 0u) << c.bpp;
        const int size = 1 << c.bpp;
        EXPECT_NE(info.colors[size - 1].rgbBlue, 1) << c.bpp;  // the last entry is written
        if (size < 256) {
            EXPECT_EQ(info.colors[size].rgbBlue, 1) << c.bpp;  // and nothing beyond
        }
        for (const Entry& e : c.entries) {
            const RGBQUAD& q = info.colors[e.index];
            EXPECT_EQ(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue), e.color) << c.bpp << " entry " << e.index;
        }
        // The first pixel's index, then the rest of the row cleared to its padding.
        const int shift = 8 - c.bpp;
        EXPECT_EQ(bits[0] >> shift, c.redIndex) << c.bpp;
        if (c.bpp == 1) {
            EXPECT_EQ(bits[0], 0) << "padding";
        }
    }
}

TEST(GetDIBits, PartOfTheRowsAndBadArguments) {
    Surface32 s(16, 12);
    paintPicture(s);
    Info info = infoFor(16, 12, 32);
    std::vector<std::uint32_t> bits(16 * 12, 0xDEADBEEFu);
    // Scan lines 0 .. 5 of a bottom-up DIB are the picture's bottom six rows.
    ASSERT_EQ(GetDIBits(s.dc(), s.bitmap(), 0, 6, bits.data(), asInfo(info), DIB_RGB_COLORS), 6);
    EXPECT_EQ(bits[15], 0x000000FFu);      // bottom-right: blue
    EXPECT_EQ(bits[6 * 16], 0xDEADBEEFu);  // beyond the lines asked for
    // The buffer holds just the lines asked for, from its start: scan lines 10
    // and 11 are picture rows 1 and 0, the green pixel in the second.
    std::fill(bits.begin(), bits.end(), 0xDEADBEEFu);
    ASSERT_EQ(GetDIBits(s.dc(), s.bitmap(), 10, 5, bits.data(), asInfo(info), DIB_RGB_COLORS), 2);
    EXPECT_EQ(bits[16 + 1], 0x0000FF00u);
    EXPECT_EQ(bits[1], 0x00FF0000u);
    EXPECT_EQ(bits[2 * 16], 0xDEADBEEFu);
    // A top-down DIB counts its scan lines from the bottom too, and stores the
    // top one first.
    info.header.biHeight = -12;
    std::fill(bits.begin(), bits.end(), 0xDEADBEEFu);
    ASSERT_EQ(GetDIBits(s.dc(), s.bitmap(), 10, 2, bits.data(), asInfo(info), DIB_RGB_COLORS), 2);
    EXPECT_EQ(bits[1], 0x0000FF00u);
    EXPECT_EQ(bits[16 + 1], 0x00FF0000u);
    info.header.biHeight = 12;
    // A request that copies no line answers 1.
    EXPECT_EQ(GetDIBits(s.dc(), s.bitmap(), 12, 5, bits.data(), asInfo(info), DIB_RGB_COLORS), 1);
    EXPECT_EQ(GetDIBits(s.dc(), s.bitmap(), 0, 0, bits.data(), asInfo(info), DIB_RGB_COLORS), 1);
    EXPECT_EQ(GetDIBits(s.dc(), nullptr, 0, 12, bits.data(), asInfo(info), DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(s.dc(), s.bitmap(), 0, 12, bits.data(), nullptr, DIB_RGB_COLORS), 0);
    info.header.biBitCount = 12;
    EXPECT_EQ(GetDIBits(s.dc(), s.bitmap(), 0, 12, bits.data(), asInfo(info), DIB_RGB_COLORS), 0);
}

// A 4 x 3 8-bit bottom-up image: stored rows bottom first.
struct PaletteImage {
    Info info = infoFor(4, 3, 8);
    BYTE bits[3][4] = {{3, 3, 3, 3}, {2, 2, 1, 1}, {0, 1, 2, 3}};  // bottom, middle, top
    PaletteImage() {
        info.colors[0] = RGBQUAD{0, 0, 255, 0};  // red
        info.colors[1] = RGBQUAD{0, 255, 0, 0};  // green
        info.colors[2] = RGBQUAD{255, 0, 0, 0};  // blue
        info.colors[3] = RGBQUAD{0, 0, 0, 0};    // black
    }
};

// The colours of the picture rows, top first.
const COLORREF kImage[3][4] = {{kRed, kGreen, kBlue, 0}, {kBlue, kBlue, kGreen, kGreen}, {0, 0, 0, 0}};

TEST(StretchDIBits, EightBitPaletteImageOneToOneAndMagnified) {
    for (int scale : {1, 3}) {
        PaletteImage image;
        Surface32 s(16, 12);
        SetStretchBltMode(s.dc(), COLORONCOLOR);
        EXPECT_EQ(StretchDIBits(s.dc(), 2, 1, 4 * scale, 3 * scale, 0, 0, 4, 3, image.bits, asInfo(image.info),
                                DIB_RGB_COLORS, SRCCOPY),
                  3);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                const int ix = (x - 2) / scale, iy = (y - 1) / scale;
                const bool in = x >= 2 && y >= 1 && ix < 4 && iy < 3;
                EXPECT_EQ(s.color(x, y), in ? kImage[iy][ix] : kWhite) << "scale " << scale << " at " << x << "," << y;
            }
        }
    }
}

TEST(StretchDIBits, PaletteIndicesThroughTheSelectedPalette) {
    PaletteImage image;
    // The colour table holds indices into a logical palette: 0 -> entry 2 ...
    struct {
        WORD version, count;
        PALETTEENTRY entries[4];
    } logical = {0x300, 4, {{0, 0, 0, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {0, 0, 255, 0}}};
    const WORD indices[4] = {2, 1, 3, 0};  // red, green, blue, black again
    std::memcpy(image.info.colors, indices, sizeof indices);
    Surface32 s(16, 12);
    HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical));
    ASSERT_NE(palette, nullptr);
    HPALETTE old = SelectPalette(s.dc(), palette, TRUE);
    RealizePalette(s.dc());
    StretchDIBits(s.dc(), 0, 0, 4, 3, 0, 0, 4, 3, image.bits, asInfo(image.info), DIB_PAL_COLORS, SRCCOPY);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(s.color(x, y), kImage[y][x]) << x << "," << y;
    // Deleting the selected palette succeeds; it is gone once let go.
    EXPECT_EQ(DeleteObject(palette), TRUE);
    SelectPalette(s.dc(), old, TRUE);
    EXPECT_EQ(GetObjectType(palette), 0u);
    EXPECT_EQ(DeleteObject(palette), FALSE);
}

TEST(StretchDIBits, ThirtyTwoBitImageAndBottomUpSourceOrigin) {
    // 2 x 2 bottom-up: bottom row red, green; top row blue, white.
    const std::uint32_t pixels[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0x00FFFFFFu};
    Info info = infoFor(2, 2, 32);
    Surface32 s(8, 8, 0);
    StretchDIBits(s.dc(), 0, 0, 8, 8, 0, 0, 2, 2, pixels, asInfo(info), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(s.color(0, 0), kBlue);
    EXPECT_EQ(s.color(7, 0), kWhite);
    EXPECT_EQ(s.color(3, 7), kRed);
    EXPECT_EQ(s.color(4, 4), kGreen);
    // One to one.
    s.clear(0);
    StretchDIBits(s.dc(), 3, 3, 2, 2, 0, 0, 2, 2, pixels, asInfo(info), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(s.color(3, 3), kBlue);
    EXPECT_EQ(s.color(4, 3), kWhite);
    EXPECT_EQ(s.color(3, 4), kRed);
    EXPECT_EQ(s.color(4, 4), kGreen);
    EXPECT_EQ(s.count(0), 60);
    // The source rectangle's origin is the lower-left corner: (0, 1, 1, 1)
    // is the top-left pixel.
    s.clear(0);
    StretchDIBits(s.dc(), 0, 0, 1, 1, 0, 1, 1, 1, pixels, asInfo(info), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(s.color(0, 0), kBlue);
    // A negative destination width mirrors and runs back from x = 2, that
    // column included.
    s.clear(0);
    EXPECT_EQ(StretchDIBits(s.dc(), 2, 0, -2, 2, 0, 0, 2, 2, pixels, asInfo(info), DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(s.color(0, 0), 0u);
    EXPECT_EQ(s.color(1, 0), kWhite);
    EXPECT_EQ(s.color(2, 0), kBlue);
    EXPECT_EQ(s.color(1, 1), kGreen);
    EXPECT_EQ(s.color(2, 1), kRed);
    EXPECT_EQ(s.count(0), 60);
    // Far-away destinations clip without overflow.
    EXPECT_NE(StretchDIBits(s.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 2, 2, pixels, asInfo(info),
                            DIB_RGB_COLORS, SRCCOPY),
              0);
    // Without pixels nothing is drawn, not even what reads no source.
    s.clear(0x00FFFFFFu);
    EXPECT_EQ(StretchDIBits(s.dc(), 0, 0, 2, 2, 0, 0, 2, 2, nullptr, asInfo(info), DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(StretchDIBits(s.dc(), 0, 0, 2, 2, 0, 0, 2, 2, nullptr, asInfo(info), DIB_RGB_COLORS, BLACKNESS), 0);
    EXPECT_EQ(s.color(0, 0), kWhite);
    EXPECT_EQ(StretchDIBits(s.dc(), 0, 0, 2, 2, 0, 0, 2, 2, pixels, asInfo(info), DIB_RGB_COLORS, BLACKNESS), 2);
    EXPECT_EQ(s.color(0, 0), RGB(0, 0, 0));
}

TEST(BitBlt, CopiesBetweenContextsAndWithinOne) {
    Surface32 source(16, 12);
    paintPicture(source);
    Surface32 dest(16, 12);
    ASSERT_TRUE(BitBlt(dest.dc(), 4, 2, 8, 8, source.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(dest.color(5, 2), kGreen);
    EXPECT_EQ(dest.color(3, 2), kWhite);
    EXPECT_EQ(dest.color(11, 9), kRed);    // from source (7, 7)
    EXPECT_EQ(dest.color(12, 9), kWhite);  // right of the copied block
    // Overlapping copy within one bitmap reads the pixels before writing.
    ASSERT_TRUE(BitBlt(source.dc(), 1, 0, 15, 12, source.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(source.color(2, 0), kGreen);
    EXPECT_EQ(source.color(1, 0), kRed);
    EXPECT_FALSE(BitBlt(dest.dc(), 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dest.dc(), 0, 0, 4, 4, nullptr, 0, 0, BLACKNESS));  // needs no source
    EXPECT_EQ(dest.color(3, 3), RGB(0, 0, 0));
    // Negative extents run back from the origin, that pixel included, on both
    // sides alike: no mirroring.
    dest.clear(0xFFFFFFFFu);
    ASSERT_TRUE(BitBlt(dest.dc(), 4, 4, -2, -2, source.dc(), 3, 1, SRCCOPY));
    EXPECT_EQ(dest.map(kWhite), rows({"................", "................", "................", "...##...........",
                                      "...##...........", "................", "................", "................",
                                      "................", "................", "................", "................"}));
    EXPECT_EQ(dest.color(3, 3), kGreen);  // from source (2, 0), where the green pixel moved
    // Destination pixels whose source pixel lies beyond the source bitmap are
    // left alone.
    dest.clear(0);
    ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 8, 1, source.dc(), 12, 0, SRCCOPY));
    ASSERT_TRUE(BitBlt(dest.dc(), 8, 0, 4, 1, source.dc(), -2, 0, SRCCOPY));
    EXPECT_EQ(dest.map(RGB(0, 0, 0)).substr(0, 17), "####......##....\n");
}

// Every ternary operation combines pattern (brush), source and destination
// bit by bit over the whole stored pixel, the fourth byte included.
TEST(BitBlt, RasterOperationsCombineAllFourBytes) {
    constexpr std::uint32_t kDest = 0xFF123456u, kSource = 0xAB00FF00u;  // brush 0x00112233
    const struct {
        const char* name;
        DWORD rop;
        std::uint32_t expected;
        bool readsSource;
    } cases[] = {
        {"SRCCOPY", SRCCOPY, 0xAB00FF00u, true},
        {"SRCPAINT", SRCPAINT, 0xFF12FF56u, true},
        {"SRCAND", SRCAND, 0xAB003400u, true},
        {"SRCINVERT", SRCINVERT, 0x5412CB56u, true},
        {"SRCERASE", SRCERASE, 0x0000CB00u, true},
        {"NOTSRCCOPY", NOTSRCCOPY, 0x54FF00FFu, true},
        {"NOTSRCERASE", NOTSRCERASE, 0x00ED00A9u, true},
        {"MERGECOPY", MERGECOPY, 0x00002200u, true},
        {"MERGEPAINT", MERGEPAINT, 0xFFFF34FFu, true},
        {"PATCOPY", PATCOPY, 0x00112233u, false},
        {"PATPAINT", PATPAINT, 0xFFFF36FFu, true},
        {"PATINVERT", PATINVERT, 0xFF031665u, false},
        {"DSTINVERT", DSTINVERT, 0x00EDCBA9u, false},
        {"BLACKNESS", BLACKNESS, 0x00000000u, false},
        {"WHITENESS", WHITENESS, 0xFFFFFFFFu, false},
        {"P ? S : D", 0x00B8074Au, 0xAB113433u, true},
        {"low word unread", 0x00CC0000u, 0xAB00FF00u, true},
    };
    Surface32 source(2, 1, kSource);
    for (const auto& c : cases) {
        Surface32 dest(3, 1, kDest);
        Selected brush(dest.dc(), CreateSolidBrush(RGB(0x11, 0x22, 0x33)));
        ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 1, 1, source.dc(), 0, 0, c.rop)) << c.name;
        ASSERT_TRUE(StretchBlt(dest.dc(), 1, 0, 1, 1, source.dc(), 0, 0, 2, 1, c.rop)) << c.name;
        EXPECT_EQ(dest.raw(0, 0), c.expected) << c.name << std::hex << " " << dest.raw(0, 0);
        EXPECT_EQ(dest.raw(1, 0), c.expected) << c.name << " stretched";
        EXPECT_EQ(dest.raw(2, 0), kDest) << c.name;
        // PatBlt takes the operations that read no source.
        EXPECT_EQ(PatBlt(dest.dc(), 2, 0, 1, 1, c.rop), c.readsSource ? FALSE : TRUE) << c.name;
    }
}

TEST(SetDIBits, WritesRowsAndColourTablesChange) {
    HDC dc = CreateCompatibleDC(nullptr);
    Info info = infoFor(4, 2, 8);
    info.colors[1] = RGBQUAD{0, 0, 255, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, asInfo(info), DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // 32-bit rows, bottom-up: the bottom row green, the top row red.
    const std::uint32_t rowsIn[8] = {0x0000FF00u, 0x0000FF00u, 0x0000FF00u, 0x0000FF00u,
                                     0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u};
    Info source = infoFor(4, 2, 32);
    EXPECT_EQ(SetDIBits(dc, bitmap, 0, 2, rowsIn, asInfo(source), DIB_RGB_COLORS), 2);
    EXPECT_EQ(GetPixel(dc, 0, 0), kRed);          // nearest entry: index 1
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0, 0, 0));  // green is nearest to black in this table
    const RGBQUAD green{0, 255, 0, 0};
    EXPECT_EQ(SetDIBColorTable(dc, 1, 1, &green), 1u);
    EXPECT_EQ(GetPixel(dc, 0, 0), kGreen);  // same index, new colour
    RGBQUAD table[256];
    EXPECT_EQ(GetDIBColorTable(dc, 0, 300, table), 256u);
    EXPECT_EQ(GetDIBColorTable(dc, 256, 1, table), 0u);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// Single pixels take the nearest of black and white; a colour picture
// copied in turns its source context's background colour white and every
// other colour black; copied out, white takes the destination's background
// colour and black its text colour.
TEST(CompatibleBitmap, MonochromeConversions) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP mono = CreateCompatibleBitmap(dc, 9, 3);
    HGDIOBJ old = SelectObject(dc, mono);
    const struct {
        COLORREF color;
        COLORREF nearest;
    } pixels[] = {{RGB(200, 200, 200), kWhite},
                  {RGB(128, 128, 128), kWhite},
                  {RGB(127, 127, 127), 0},
                  {kRed, 0},
                  {RGB(254, 255, 255), kWhite}};
    for (const auto& p : pixels) {
        SetPixel(dc, 0, 0, p.color);
        EXPECT_EQ(GetPixel(dc, 0, 0), p.nearest) << std::hex << p.color;
    }
    Surface32 picture(9, 3);  // white
    SetPixel(picture.dc(), 1, 0, RGB(254, 255, 255));
    SetPixel(picture.dc(), 2, 0, kRed);
    SetPixel(picture.dc(), 3, 0, RGB(200, 200, 200));
    SetBkColor(picture.dc(), RGB(200, 200, 200));
    ASSERT_TRUE(BitBlt(dc, 0, 0, 9, 3, picture.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 3, 0), kWhite);
    for (int x : {0, 1, 2, 4}) EXPECT_EQ(GetPixel(dc, x, 0), RGB(0, 0, 0)) << x;
    SetTextColor(picture.dc(), RGB(1, 2, 3));
    SetBkColor(picture.dc(), RGB(4, 5, 6));
    ASSERT_TRUE(BitBlt(picture.dc(), 0, 0, 9, 3, dc, 0, 0, SRCCOPY));
    EXPECT_EQ(picture.raw(3, 0), 0x00040506u);
    EXPECT_EQ(picture.raw(0, 0), 0x00010203u);
    SelectObject(dc, old);
    DeleteObject(mono);
    DeleteDC(dc);
}

TEST(PatBlt, RasterOperationsAndNegativeExtents) {
    Surface32 s(8, 6);
    Selected brush(s.dc(), CreateSolidBrush(kBlue));
    ASSERT_TRUE(PatBlt(s.dc(), 4, 4, -2, -2, PATCOPY));  // runs back from (4, 4): x 3..4, y 3..4
    EXPECT_EQ(s.map(kWhite), rows({"........", "........", "........", "...##...", "...##...", "........"}));
    PatBlt(s.dc(), 0, 0, 8, 6, DSTINVERT);
    EXPECT_EQ(s.color(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(s.color(3, 3), RGB(255, 255, 0));
    EXPECT_FALSE(PatBlt(s.dc(), 0, 0, 8, 4, SRCPAINT));  // needs a source
    ASSERT_TRUE(PatBlt(s.dc(), 1, 1, 0, 2, WHITENESS));  // no width: nothing
    EXPECT_EQ(s.color(1, 1), RGB(0, 0, 0));
}

}  // namespace
}  // namespace gdi_test

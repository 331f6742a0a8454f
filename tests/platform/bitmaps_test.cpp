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

BITMAPINFO* asInfo(Info& info) { return reinterpret_cast<BITMAPINFO*>(&info); }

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
  EXPECT_EQ(CreateCompatibleBitmap(dc, -1, 10), nullptr);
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

TEST(GetDIBits, WritesNoMoreColoursThanTheHeaderHasRoomFor) {
  Surface32 s(4, 2);
  paintPicture(s);
  Info info = infoFor(4, 2, 8);
  info.header.biClrUsed = 2;
  for (RGBQUAD& q : info.colors) q = RGBQUAD{1, 2, 3, 4};
  BYTE bits[8];
  ASSERT_EQ(GetDIBits(s.dc(), s.bitmap(), 0, 2, bits, asInfo(info), DIB_RGB_COLORS), 2);
  EXPECT_EQ(info.colors[2].rgbBlue, 1);  // untouched
  for (BYTE index : bits) EXPECT_LT(index, 2);
}

TEST(GetDIBits, PartOfTheRowsAndBadArguments) {
  Surface32 s(16, 12);
  paintPicture(s);
  Info info = infoFor(16, 12, 32);
  std::vector<std::uint32_t> bits(16 * 12, 0xDEADBEEFu);
  // Scan lines 0 .. 5 of a bottom-up DIB are the picture's bottom six rows.
  ASSERT_EQ(GetDIBits(s.dc(), s.bitmap(), 0, 6, bits.data(), asInfo(info), DIB_RGB_COLORS), 6);
  EXPECT_EQ(bits[15], 0x000000FFu);  // bottom-right: blue
  EXPECT_EQ(bits[6 * 16], 0xDEADBEEFu);  // beyond the lines asked for
  EXPECT_EQ(GetDIBits(s.dc(), s.bitmap(), 12, 5, bits.data(), asInfo(info), DIB_RGB_COLORS), 0);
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
    info.colors[0] = RGBQUAD{0, 0, 255, 0};   // red
    info.colors[1] = RGBQUAD{0, 255, 0, 0};   // green
    info.colors[2] = RGBQUAD{255, 0, 0, 0};   // blue
    info.colors[3] = RGBQUAD{0, 0, 0, 0};     // black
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
  EXPECT_EQ(DeleteObject(palette), FALSE);  // still selected
  SelectPalette(s.dc(), old, TRUE);
  EXPECT_EQ(DeleteObject(palette), TRUE);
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
  // Negative destination width mirrors.
  s.clear(0);
  StretchDIBits(s.dc(), 2, 0, -2, 2, 0, 0, 2, 2, pixels, asInfo(info), DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(s.color(0, 0), kWhite);
  EXPECT_EQ(s.color(1, 1), kRed);
  // Far-away destinations clip without overflow.
  EXPECT_NE(StretchDIBits(s.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 2, 2, pixels, asInfo(info),
                          DIB_RGB_COLORS, SRCCOPY),
            0);
  EXPECT_EQ(StretchDIBits(s.dc(), 0, 0, 2, 2, 0, 0, 2, 2, nullptr, asInfo(info), DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(BitBlt, CopiesBetweenContextsAndWithinOne) {
  Surface32 source(16, 12);
  paintPicture(source);
  Surface32 dest(16, 12);
  ASSERT_TRUE(BitBlt(dest.dc(), 4, 2, 8, 8, source.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(dest.color(5, 2), kGreen);
  EXPECT_EQ(dest.color(3, 2), kWhite);
  EXPECT_EQ(dest.color(11, 9), kRed);  // from source (7, 7)
  EXPECT_EQ(dest.color(12, 9), kWhite);  // right of the copied block
  // Overlapping copy within one bitmap reads the pixels before writing.
  ASSERT_TRUE(BitBlt(source.dc(), 1, 0, 15, 12, source.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(source.color(2, 0), kGreen);
  EXPECT_EQ(source.color(1, 0), kRed);
  EXPECT_FALSE(BitBlt(dest.dc(), 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(dest.dc(), 0, 0, 4, 4, source.dc(), 0, 0, 0x00EE0086u));  // unsupported operation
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
  EXPECT_EQ(GetPixel(dc, 0, 0), kRed);   // nearest entry: index 1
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

TEST(CompatibleBitmap, MonochromeTakesTheNearestOfBlackAndWhite) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateCompatibleBitmap(dc, 9, 3);
  HGDIOBJ old = SelectObject(dc, mono);
  HBRUSH light = CreateSolidBrush(RGB(200, 200, 200));
  SelectObject(dc, light);
  PatBlt(dc, 0, 0, 9, 3, PATCOPY);
  EXPECT_EQ(GetPixel(dc, 8, 2), kWhite);
  SelectObject(dc, GetStockObject(DKGRAY_BRUSH));
  PatBlt(dc, 0, 0, 4, 3, PATCOPY);
  EXPECT_EQ(GetPixel(dc, 3, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 4, 0), kWhite);
  SelectObject(dc, old);
  DeleteObject(light);
  DeleteObject(mono);
  DeleteDC(dc);
}

TEST(PatBlt, RasterOperationsAndNegativeExtents) {
  Surface32 s(8, 4);
  Selected brush(s.dc(), CreateSolidBrush(kBlue));
  ASSERT_TRUE(PatBlt(s.dc(), 4, 4, -2, -2, PATCOPY));  // covers x 2..3, y 2..3
  EXPECT_EQ(s.map(kWhite), rows({"........", "........", "..##....", "..##...."}));
  PatBlt(s.dc(), 0, 0, 8, 4, DSTINVERT);
  EXPECT_EQ(s.color(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(s.color(2, 2), RGB(255, 255, 0));
  EXPECT_FALSE(PatBlt(s.dc(), 0, 0, 8, 4, 0x00EE0086u));
}

}  // namespace
}  // namespace gdi_test

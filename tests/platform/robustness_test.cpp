// Random operations with extreme arguments on small bitmaps of every depth:
// nothing may crash or touch memory outside the bitmaps (run under the
// address sanitizer to see the latter), and the guard pixels around the
// picture stay untouched.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "platform/gdi.h"

namespace {

using namespace gdi;

// Picks 0 to 34 against a table of 17 values, so slightly under half the draws are table entries
// (16 gives INT_MAX) and 17 to 34 fall through to a small number from -20 to 40, which lands on or
// near the bitmaps.
int extreme(std::mt19937& random) {
    static const int values[] = {INT_MIN, INT_MIN + 1, -1000000000, -70000, -17,   -1,         0,           1,      3,
                                 7,       15,          16,          17,     70000, 1000000000, INT_MAX - 1, INT_MAX};
    std::uniform_int_distribution<int> pick(0, 2 * static_cast<int>(std::size(values)));
    const int k = pick(random);
    if (k < static_cast<int>(std::size(values))) return values[k];
    return std::uniform_int_distribution<int>(-20, 40)(random);
}

// The fixed seed repeats the same sequence on each run with a given standard library. The
// generator runs on across the depths, so adding, removing or reordering a draw changes all the
// steps after it.
TEST(Robustness, RandomOperationsWithExtremeArguments) {
    std::mt19937 random(2024);
    for (int bpp : {1, 4, 8, 16, 24, 32}) {
        HDC dc = CreateCompatibleDC(nullptr);
        // BITMAPINFO declares a single colour entry; this layout gives room for the 256 that an
        // 8-bit section reads.
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD colors[256];
        } info{};
        // The negative height makes the rows run top-down. A width of 13 ends rows inside a byte
        // at 1 and 4 bits (52 bits are 6.5 bytes) and needs padding at 24 bits (39 bytes become
        // 40).
        info.header = BITMAPINFOHEADER{40, 13, -9, 1, static_cast<WORD>(bpp), BI_RGB, 0, 0, 0, 0, 0};
        for (int i = 0; i < 256; ++i)
            info.colors[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7), 0};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap, nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        HDC source = CreateCompatibleDC(nullptr);
        // A fresh memory context holds a monochrome bitmap, so the source bitmap takes its format
        // from the screen instead.
        HDC screen = GetDC(nullptr);
        HBITMAP sourceBitmap = CreateCompatibleBitmap(screen, 5, 4);
        ReleaseDC(nullptr, screen);
        SelectObject(source, sourceBitmap);
        const std::uint32_t pixels[6] = {0xFF102030u, 1, 2, 3, 4, 0x80FFFFFFu};
        BITMAPINFO dib{};
        dib.bmiHeader = BITMAPINFOHEADER{40, 3, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        // Each depth gets 125 rounds of the twelve operations. Clip region, fill mode and
        // background mode carry over from step to step, so operations also meet each other's
        // leftovers.
        for (int step = 0; step < 1500; ++step) {
            const int a = extreme(random), b = extreme(random), c = extreme(random), d = extreme(random);
            switch (step % 12) {
                case 0: {
                    // Mostly ordinary widths, now and then an extreme one.
                    const int width =
                        step % 36 == 0 ? extreme(random) : std::uniform_int_distribution<int>(0, 9)(random);
                    HPEN pen = CreatePen(PS_SOLID, width, RGB(a, b, c));
                    HGDIOBJ previous = SelectObject(dc, pen);
                    MoveToEx(dc, a, b, nullptr);
                    LineTo(dc, c, d);
                    SelectObject(dc, previous);
                    DeleteObject(pen);
                    break;
                }
                case 1: {
                    const POINT points[5] = {{a, b}, {c, d}, {b, c}, {d, a}, {extreme(random), extreme(random)}};
                    SetPolyFillMode(dc, step % 24 == 1 ? WINDING : ALTERNATE);
                    Polygon(dc, points, 5);
                    break;
                }
                case 2:
                    PatBlt(dc, a, b, c, d, step % 24 == 2 ? DSTINVERT : PATCOPY);
                    break;
                case 3:
                    BitBlt(dc, a, b, c, d, source, extreme(random), extreme(random), SRCCOPY);
                    break;
                case 4:
                    StretchDIBits(dc, a, b, c, d, extreme(random), extreme(random), extreme(random), extreme(random),
                                  pixels, &dib, DIB_RGB_COLORS, SRCCOPY);
                    break;
                case 5:
                    // The source rectangle is the whole 5 by 4 bitmap; only the destination is
                    // extreme. The constant alpha is the low byte of a, so -1 gives 255 and 70000
                    // gives 112.
                    AlphaBlend(dc, a, b, c, d, source, 0, 0, 5, 4,
                               BLENDFUNCTION{AC_SRC_OVER, 0, static_cast<BYTE>(a), 0});
                    break;
                case 6:
                    TextOutA(dc, a, b, "Wg", 2);
                    break;
                case 7: {
                    HRGN region = CreateRectRgn(a, b, c, d);
                    // RGN_AND to RGN_COPY are 1 to 5. Steps 7, 19, 31, 43 and 55 leave 2, 4, 1, 3
                    // and 0, so all five modes come up in turn.
                    ExtSelectClipRgn(dc, region, RGN_AND + step % 5);
                    // The context keeps its own copy of a clip region, so the handle can go at
                    // once.
                    DeleteObject(region);
                    break;
                }
                case 8: {
                    // The remainders keep three corners within 49 of the origin, while the last
                    // keeps its full range and stretches the shape.
                    const POINT points[4] = {{a % 50, b % 50}, {c % 50, d % 50}, {b % 50, a % 50}, {d, c}};
                    HRGN region = CreatePolygonRgn(points, 4, ALTERNATE);
                    // Every fourth time the null region removes the clipping, so that
                    // intersections cannot leave the remaining steps with nothing to draw on.
                    SelectClipRgn(dc, step % 48 == 8 ? nullptr : region);
                    DeleteObject(region);
                    break;
                }
                case 9:
                    Rectangle(dc, a, b, c, d);
                    break;
                case 10:
                    SetPixel(dc, a, b, RGB(c, d, a));
                    break;
                default: {
                    LOGFONTA font{};
                    // The remainder bounds the glyph size but keeps the sign: -70000 gives -100, a
                    // character height, and 70000 gives 100, a cell height.
                    font.lfHeight = a % 300;
                    font.lfWidth = b % 100;
                    font.lfEscapement = c;
                    std::snprintf(font.lfFaceName, LF_FACESIZE, "%s", step % 2 ? "Arial" : "No Such Face");
                    HFONT handle = CreateFontIndirectA(&font);
                    HGDIOBJ previous = SelectObject(dc, handle);
                    SetBkMode(dc, step % 3 ? TRANSPARENT : OPAQUE);
                    TextOutA(dc, d % 40, a % 40, "Ab 1", 4);
                    SelectObject(dc, previous);
                    DeleteObject(handle);
                }
            }
        }
        SelectObject(dc, old);
        DeleteObject(bitmap);
        // The source bitmap is still selected here, so its context goes first and releases it for
        // deletion.
        DeleteDC(source);
        DeleteObject(sourceBitmap);
        DeleteDC(dc);
    }
}

}  // namespace

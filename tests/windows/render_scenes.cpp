// Draws the same scenes through platform/gdi.h on whichever build it is
// compiled for (our layer, or the system under Windows) and writes each as a
// raw 32-bit picture; with --compare it counts the pixels in which two such
// sets of pictures differ.
//   render_scenes <folder>                 writes <folder>/<scene>.bgra
//   render_scenes --compare <ours> <theirs>  prints one line per scene
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi.h"

using namespace gdi;

namespace {

// Each scene function gets the device context of a fresh white Picture and draws on it with fixed
// coordinates and colours, so two builds can be compared pixel by pixel. The kScenes table drives
// both modes: Render draws, flushes and writes one file per entry, and Compare reads the files of
// the same names from two folders and counts differences. Files carry no header, so both sets must
// have been written with the same picture size. Scenes select their pens and brushes, draw, put
// the old objects back and only then delete their own.
constexpr int kSize = 64;

// A memory device context with a 32-bit bitmap whose pixels can also be read and written directly
// through bits. It serves as the target of a scene and, in the copying scenes, as the source.
struct Picture {
    Picture() {
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        // The negative height makes the bitmap top-down, so pixel (x, y) is bits[y * kSize + x]. A
        // positive height would put the bottom row first.
        info.bmiHeader = BITMAPINFOHEADER{40, kSize, -kSize, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* pixels = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        bits = static_cast<std::uint32_t*>(pixels);
        // The bitmap that came with the context is kept because the destructor must select it
        // back: a bitmap cannot be deleted properly while it is selected.
        previous = SelectObject(dc, bitmap);
        // White with the fourth byte at 255 too, so a drawing call that alters that byte leaves a
        // trace Compare can count.
        for (int i = 0; i < kSize * kSize; ++i) bits[i] = 0xFFFFFFFFu;
    }
    ~Picture() {
        SelectObject(dc, previous);
        // This also frees the memory behind bits, so the pixels have to be written out while the
        // Picture is alive.
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    std::uint32_t* bits;
};

void Lines(HDC dc) {
    const int widths[] = {0, 1, 2, 3, 5, 8};
    // Each pen draws a steep and a shallow line. The shallow one ends 4 - i rows below its start:
    // for i = 0 it falls from y 5 to 9, for i = 4 it is level at 45, and for i = 5 it rises from
    // 55 to 54 with the widest pen.
    for (int i = 0; i < 6; ++i) {
        HPEN pen = CreatePen(PS_SOLID, widths[i], RGB(200, 30 * i, 40));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, 3 + 10 * i, 2, nullptr);
        LineTo(dc, 9 + 10 * i, 60);
        MoveToEx(dc, 2, 5 + 10 * i, nullptr);
        LineTo(dc, 61, 9 + 9 * i);
        SelectObject(dc, old);
        DeleteObject(pen);
    }
}

// One-pixel lines in every direction, many with halfway steps, and a
// polygon outlined by them.
void ThinLines(HDC dc) {
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(200, 30, 40));
    HGDIOBJ old = SelectObject(dc, pen);
    // k takes 11 values, giving 44 lines from the centre to all four sides. For k = 30 the first
    // goes from (32, 32) to (30, 0), 2 columns over 32 rows, so after 8 rows it lies exactly half
    // a pixel off and the tie rule picks the pixel.
    for (int k = 0; k < 64; k += 6) {
        const POINT ends[] = {{k, 0}, {63, k}, {63 - k, 63}, {0, 63 - k}};
        for (const POINT& end : ends) {
            MoveToEx(dc, 32, 32, nullptr);
            LineTo(dc, end.x, end.y);
        }
    }
    const POINT shape[] = {{6, 40}, {27, 47}, {20, 60}, {3, 55}};
    HBRUSH brush = CreateSolidBrush(RGB(250, 200, 0));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    Polygon(dc, shape, 4);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// The five points are joined in an order that makes the outline cross itself. The middle is
// circled twice, so ALTERNATE leaves it empty and WINDING fills it.
void Star(HDC dc, int mode) {
    const POINT star[] = {{32, 2}, {50, 60}, {3, 22}, {61, 22}, {14, 60}};
    SetPolyFillMode(dc, mode);
    HBRUSH brush = CreateSolidBrush(RGB(20, 120, 220));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    // Without an outline the picture shows the edge of the fill alone. The null pen is a stock
    // object and is therefore not deleted.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, star, 5);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

void StarAlternate(HDC dc) {
    Star(dc, ALTERNATE);
}
void StarWinding(HDC dc) {
    Star(dc, WINDING);
}

// No edge is horizontal or vertical, so every side tests how the three-pixel outline meets the
// fill. Polygon closes the shape itself, from (9, 44) back to (5, 5).
void OutlinedPolygon(HDC dc) {
    const POINT shape[] = {{5, 5}, {58, 12}, {40, 58}, {9, 44}};
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(250, 200, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    Polygon(dc, shape, 4);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// A set of polygons filled as one shape: a square with a square hole and an
// island in it, beside two overlapping rings, by the fill mode; the pen
// outlines every ring.
void PolygonSet(HDC dc, int mode) {
    // The hole runs against the outer square and the island runs with it, so the winding sums are
    // 1, 0 and 1 and both modes fill the same parts there. The last two rings run the same way, so
    // their overlap sums to 2: WINDING fills it and ALTERNATE leaves it out. Reversing a ring
    // would change what the scenes tell apart.
    const POINT points[] = {{4, 4},   {36, 4},  {36, 36}, {4, 36},  {12, 12}, {12, 28}, {28, 28},
                            {28, 12}, {17, 17}, {23, 17}, {23, 23}, {17, 23}, {40, 6},  {60, 6},
                            {60, 40}, {40, 40}, {48, 20}, {62, 30}, {48, 60}, {30, 50}};
    // The counts must add up to the number of points, 5 times 4 for the 20 above, since
    // PolyPolygon takes the rings one after another from a single array.
    const INT counts[] = {4, 4, 4, 4, 4};
    SetPolyFillMode(dc, mode);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(30, 30, 30));
    HBRUSH brush = CreateSolidBrush(RGB(220, 90, 40));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    PolyPolygon(dc, points, counts, 5);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void PolygonSetAlternate(HDC dc) {
    PolygonSet(dc, ALTERNATE);
}
void PolygonSetWinding(HDC dc) {
    PolygonSet(dc, WINDING);
}

void ClipRegion(HDC dc) {
    const POINT diamond[] = {{32, 4}, {60, 32}, {32, 60}, {4, 32}};
    HRGN clip = CreatePolygonRgn(diamond, 4, ALTERNATE);
    HRGN hole = CreateRectRgn(24, 24, 40, 40);
    // The result goes back into clip, leaving a diamond with a 16 x 16 hole covering 24 to 39 both
    // ways. The fill below spans the whole picture, so exactly the pixels of this region change.
    CombineRgn(clip, clip, hole, RGN_DIFF);
    SelectClipRgn(dc, clip);
    const RECT all{0, 0, kSize, kSize};
    HBRUSH brush = CreateSolidBrush(RGB(0, 160, 60));
    FillRect(dc, &all, brush);
    SelectClipRgn(dc, nullptr);
    DeleteObject(brush);
    DeleteObject(hole);
    DeleteObject(clip);
}

void Blit(HDC dc) {
    Picture source;
    for (int y = 0; y < kSize; ++y) {
        // Red holds x * 4 and green y * 4, at most 252, so a pixel's colour tells where it came
        // from. In the plain copy below, target (5, 7) takes source (10, 3), which has red 40 and
        // green 12.
        for (int x = 0; x < kSize; ++x)
            source.bits[y * kSize + x] = 0xFF000000u | (x * 4u) << 16 | (y * 4u) << 8 | 0x40u;
    }
    BitBlt(dc, 5, 7, 40, 30, source.dc, 10, 3, SRCCOPY);
    // 13 x 7 pixels become 41 x 20, neither a whole multiple, so the choice of source pixel for
    // each target pixel shows in the result.
    StretchBlt(dc, 20, 40, 41, 20, source.dc, 0, 0, 13, 7, SRCCOPY);
}

void Stretched(HDC dc) {
    std::uint32_t image[5 * 3];
    // For the last pixel, i = 14, red is 238, green 73, and blue 406 cut to 150. Without the mask
    // the blue value would spill into green.
    for (int i = 0; i < 15; ++i) image[i] = (i * 17u) << 16 | (255u - i * 13u) << 8 | (i * 29u & 0xFFu);
    BITMAPINFO info{};
    // The height is positive here, so the first five values of image are the bottom row.
    info.bmiHeader = BITMAPINFOHEADER{40, 5, 3, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    SetStretchBltMode(dc, COLORONCOLOR);
    // The three calls enlarge the whole image, shrink it to 3 x 2, and draw its last four columns
    // mirrored, the negative width running left from x = 60. With COLORONCOLOR, shrinking drops
    // pixels instead of combining them.
    StretchDIBits(dc, 1, 1, 37, 23, 0, 0, 5, 3, image, &info, DIB_RGB_COLORS, SRCCOPY);
    StretchDIBits(dc, 40, 30, 3, 2, 0, 0, 5, 3, image, &info, DIB_RGB_COLORS, SRCCOPY);
    StretchDIBits(dc, 60, 30, -17, 31, 1, 0, 4, 3, image, &info, DIB_RGB_COLORS, SRCCOPY);
}

void Blended(HDC dc) {
    Picture layer;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Premultiplied: alpha rises to the right, red over the left half.
            const std::uint32_t a = static_cast<std::uint32_t>(x * 4);
            const std::uint32_t r = x < 32 ? a : 0, b = x < 32 ? 0 : a;
            layer.bits[y * kSize + x] = a << 24 | r << 16 | (y < 32 ? a / 2 : 0) << 8 | b;
        }
    }
    HBRUSH grey = CreateSolidBrush(RGB(90, 90, 90));
    const RECT band{0, 20, kSize, 44};
    FillRect(dc, &band, grey);
    DeleteObject(grey);
    // Without AC_SRC_ALPHA the layer's own alpha is ignored and all its pixels are mixed at 128 of
    // 255. At x = 16 above the grey band, red 64 over white gives about 32 + 127 = 159.
    AlphaBlend(dc, 0, 0, 32, kSize, layer.dc, 0, 0, 32, kSize, BLENDFUNCTION{AC_SRC_OVER, 0, 128, 0});
    // Here each pixel's alpha decides. At x = 48 it is 192, so over white blue becomes 192 + 63 =
    // 255 and red 63. Colour values above their alpha would break the premultiplied form this
    // relies on.
    AlphaBlend(dc, 32, 0, 32, kSize, layer.dc, 32, 0, 32, kSize, BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    // Scaling, pixel alpha and a constant alpha of 200 act together, on top of what the two calls
    // above left.
    AlphaBlend(dc, 8, 50, 50, 12, layer.dc, 0, 0, 64, 64, BLENDFUNCTION{AC_SRC_OVER, 0, 200, AC_SRC_ALPHA});
}

// Raster operations over a striped picture, mirrored and shrunk copies in
// every stretching mode but HALFTONE.
void RasterOps(HDC dc) {
    Picture source;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            source.bits[y * kSize + x] = (x * 4u) << 16 | (y * 4u) << 8 | ((x ^ y) & 8u) * 24u;
    }
    HBRUSH checks = CreateSolidBrush(RGB(0x33, 0x66, 0x99));
    for (int y = 0; y < kSize; y += 6) {
        // The start shifts by 6 on every other row, giving a checkerboard. Operations that read
        // the target thus meet two different colours; cells reaching past the edge are clipped.
        for (int x = (y / 6 % 2) * 6; x < kSize; x += 12) {
            const RECT cell{x, y, x + 6, y + 6};
            FillRect(dc, &cell, checks);
        }
    }
    DeleteObject(checks);
    HBRUSH brush = CreateSolidBrush(RGB(200, 40, 90));
    // The brush must stay selected during the loop, because operations such as MERGECOPY and
    // PATINVERT take their pattern from it.
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    const DWORD ops[] = {SRCPAINT, SRCAND, SRCINVERT, NOTSRCCOPY, MERGECOPY, PATINVERT, 0x00B8074Au, DSTINVERT};
    // Copies of 15 x 11 on a 16 x 12 grid leave a one-pixel gap between them. For i = 5, PATINVERT
    // lands at (16, 12) and reads the source from (15, 25).
    for (int i = 0; i < 8; ++i) BitBlt(dc, (i % 4) * 16, (i / 4) * 12, 15, 11, source.dc, i * 3, i * 5, ops[i]);
    const int modes[] = {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR};
    for (int i = 0; i < 3; ++i) {
        SetStretchBltMode(dc, modes[i]);
        // The negative width mirrors the copy left to right, and the negative height in the next
        // call turns it upside down, growing upwards from y = 63. Both drop source rows, so the
        // mode shows: BLACKONWHITE combines them with AND, WHITEONBLACK with OR, and COLORONCOLOR
        // discards them.
        StretchBlt(dc, i * 21 + 20, 26, -19, 17, source.dc, 3, 1, 47, 29, SRCCOPY);
        StretchBlt(dc, i * 21, 63, 20, -19, source.dc, 0, 0, 7, 64, SRCCOPY);
    }
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

struct Scene {
    const char* name;
    void (*draw)(HDC);
};

// The name is both the file stem and the label in the report. After adding or renaming an entry,
// both folders must be rendered again, because Compare stops at the first picture it cannot read.
const Scene kScenes[] = {
    {"lines", Lines},
    {"thin_lines", ThinLines},
    {"star_alternate", StarAlternate},
    {"star_winding", StarWinding},
    {"outlined_polygon", OutlinedPolygon},
    {"rings_alternate", PolygonSetAlternate},
    {"rings_winding", PolygonSetWinding},
    {"clip_region", ClipRegion},
    {"blits", Blit},
    {"stretched_image", Stretched},
    {"alpha_blend", Blended},
    {"raster_ops", RasterOps},
};

bool Write(const std::string& path, const std::uint32_t* bits) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bits, sizeof *bits, kSize * kSize, f) == kSize * kSize;
    // The file is closed even after a short write, and the result of closing counts too, since
    // buffered data may fail to reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

bool Read(const std::string& path, std::vector<std::uint32_t>& bits) {
    // The vector has its full size even when reading fails, so callers must go by the return value
    // and not by the contents.
    bits.assign(kSize * kSize, 0);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    const bool ok = std::fread(bits.data(), sizeof bits[0], bits.size(), f) == bits.size();
    std::fclose(f);
    return ok;
}

int Render(const std::string& folder) {
    for (const Scene& scene : kScenes) {
        Picture picture;
        scene.draw(picture.dc);
        // GDI may hold drawing calls back in a batch. They have to be finished before the pixels
        // are read directly, or the file could miss the last ones.
        GdiFlush();
        // The folder must exist already, as opening a file does not create it. The first failure
        // ends the run and leaves the pictures written before it.
        if (!Write(folder + "/" + scene.name + ".bgra", picture.bits)) {
            std::fprintf(stderr, "cannot write %s/%s.bgra\n", folder.c_str(), scene.name);
            return 1;
        }
    }
    return 0;
}

// Pixels whose colour differs, and pixels whose fourth byte differs.
int Compare(const std::string& ours, const std::string& theirs) {
    std::printf("%-18s %8s %10s %12s\n", "scene", "pixels", "colour", "fourth byte");
    for (const Scene& scene : kScenes) {
        std::vector<std::uint32_t> a, b;
        if (!Read(ours + "/" + scene.name + ".bgra", a) || !Read(theirs + "/" + scene.name + ".bgra", b)) {
            std::fprintf(stderr, "missing picture %s\n", scene.name);
            return 1;
        }
        int color = 0, fourth = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Each comparison adds 0 or 1. 0xFF102030 against 0x00102030 counts only as a
            // fourth-byte difference, while a pixel differing in both parts is counted in both
            // columns.
            color += (a[i] & 0xFFFFFFu) != (b[i] & 0xFFFFFFu);
            fourth += (a[i] >> 24) != (b[i] >> 24);
        }
        std::printf("%-18s %8d %10d %12d\n", scene.name, kSize * kSize, color, fourth);
    }
    // Differing pixels are reported but do not change the result; 0 means only that all pictures
    // could be read.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) return Render(argv[1]);
    if (argc == 4 && std::strcmp(argv[1], "--compare") == 0) return Compare(argv[2], argv[3]);
    std::fprintf(stderr, "usage: render_scenes <folder> | render_scenes --compare <ours> <theirs>\n");
    // 2 marks a wrong command line, apart from the 1 that Render and Compare return for files they
    // cannot write or read.
    return 2;
}

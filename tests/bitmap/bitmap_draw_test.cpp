// Placement of the image on the canvas: the arguments that reach the
// stretched blit, and the pixels that the blit paints.
#include <png.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "bitmap/image_files.h"
#include "isolith/bitmap/bitmap.h"
#include "isolith/bitmap/bitmap_draw.h"
#include "isolith/canvas/canvas.h"
#include "isolith/canvas/dib_section.h"

namespace isolith {
namespace {

// A colour for every pixel of the test images, so that a shift by a single
// pixel shows (rows beyond 51 wrap, but no two neighbours share a colour).
gdi::COLORREF PixelColor(int x, int y) {
    return gdi::RGB(static_cast<gdi::BYTE>(2 * x), static_cast<gdi::BYTE>(5 * y), 100);
}

// A 32-bit image with the default placement whose pixels have the given colours.
std::unique_ptr<GBitmap> TestImage(int width, int height) {
    auto bitmap = std::make_unique<GBitmap>();
    GBitmap& image = *bitmap;
    EXPECT_TRUE(image.Create(width, height, 32));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = image.Block().Row(y);
        for (int x = 0; x < width; ++x) {
            const gdi::COLORREF c = PixelColor(x, y);
            row[4 * x] = gdi::GetBValue(c);
            row[4 * x + 1] = gdi::GetGValue(c);
            row[4 * x + 2] = gdi::GetRValue(c);
        }
    }
    image.SetLocate({0, 0}, {width, height}, {0.0, static_cast<double>(height)}, {static_cast<double>(width), 0.0});
    return bitmap;
}

void ExpectBlit(const std::optional<StretchArgs>& a, const StretchArgs& e) {
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->destX, e.destX);
    EXPECT_EQ(a->destY, e.destY);
    EXPECT_EQ(a->destWidth, e.destWidth);
    EXPECT_EQ(a->destHeight, e.destHeight);
    EXPECT_EQ(a->sourceX, e.sourceX);
    EXPECT_EQ(a->sourceRow, e.sourceRow);
    EXPECT_EQ(a->sourceWidth, e.sourceWidth);
    EXPECT_EQ(a->sourceHeight, e.sourceHeight);
}

// A canvas drawing into a white 32-bit surface of its own.
struct Surface {
    Surface(int width, int height) : store(CreateDibSection(nullptr, width, height, 32)) {
        gdi::PatBlt(store->context, 0, 0, width, height, gdi::WHITENESS);
        canvas.SetHDC(store->context);
        canvas.SetSize(width, height);
    }
    gdi::HDC DC() const { return store->context; }
    gdi::COLORREF Pixel(int x, int y) const { return gdi::GetPixel(store->context, x, y); }

    GDibSectionPtr store;
    GCanvas canvas;
};

constexpr gdi::COLORREF kWhite = 0xFFFFFF;

// The test image with its default placement over a white surface whose
// canvas has the given world limits.
struct Scene {
    Scene(int imageWidth, int imageHeight, int surfaceWidth, int surfaceHeight, WorldCorners limits)
        : owner(TestImage(imageWidth, imageHeight)), image(*owner), surface(surfaceWidth, surfaceHeight) {
        surface.canvas.SetLimits(limits.x1, limits.y1, limits.x2, limits.y2);
    }
    std::optional<StretchArgs> Place() const { return PlaceOnCanvas(image, surface.canvas); }
    void Draw() { image.Draw(surface.canvas); }
    gdi::COLORREF Pixel(int x, int y) const { return surface.Pixel(x, y); }

    std::unique_ptr<GBitmap> owner;
    GBitmap& image;
    Surface surface;
};

// 100 x 50 image, default placement, 400 x 200 surface, limits (0, 0, 100, 50):
// 4 pixels per unit, variant Wide, one border pixel dropped all round.
TEST(BitmapDraw, MagnifiedFourTimes) {
    Scene scene(100, 50, 400, 200, {0.0, 0.0, 100.0, 50.0});
    ExpectBlit(scene.Place(), {2, 2, 394, 194, 1, 1, 98, 48});

    scene.Draw();
    EXPECT_EQ(scene.Pixel(1, 1), kWhite);
    EXPECT_EQ(scene.Pixel(2, 2), PixelColor(1, 1));
    EXPECT_EQ(scene.Pixel(395, 195), PixelColor(98, 48));
    EXPECT_EQ(scene.Pixel(396, 196), kWhite);
    // Each canvas pixel shows the source pixel under its centre.
    EXPECT_EQ(scene.Pixel(218, 98), PixelColor(54, 24));
}

TEST(BitmapDraw, WholeImageAtOneToOne) {
    Scene scene(100, 50, 100, 50, {0.0, 0.0, 100.0, 50.0});
    ExpectBlit(scene.Place(), {0, 0, 100, 50, 0, 0, 100, 50});

    scene.Draw();
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) ASSERT_EQ(scene.Pixel(x, y), PixelColor(x, y)) << x << ", " << y;
    }
}

// 50 x 100 image on a 50 x 100 surface: variant Tall leaves out the border
// and draws the rest one pixel in from the corner.
TEST(BitmapDraw, TallImageAtOneToOne) {
    Scene scene(50, 100, 50, 100, {0.0, 0.0, 50.0, 100.0});
    ExpectBlit(scene.Place(), {1, 1, 49, 99, 1, 1, 48, 98});

    scene.Draw();
    EXPECT_EQ(scene.Pixel(0, 0), kWhite);
    EXPECT_EQ(scene.Pixel(1, 1), PixelColor(1, 1));
    EXPECT_EQ(scene.Pixel(49, 99), PixelColor(48, 98));
    // The centre of canvas pixel (25, 50) lies on the corner of image pixels
    // 24 to 25 and 49 to 50: a centre on a border takes the lower pixel.
    EXPECT_EQ(scene.Pixel(25, 50), PixelColor(24, 49));
}

// Limits over the middle of the image: only that part is stretched into them.
TEST(BitmapDraw, LimitsInsideTheImage) {
    Scene scene(100, 50, 100, 50, {25.0, 12.5, 75.0, 37.5});
    ExpectBlit(scene.Place(), {0, 0, 101, 51, 25, 11, 51, 26});

    scene.Draw();
    EXPECT_EQ(scene.Pixel(0, 0), PixelColor(25, 13));
    EXPECT_EQ(scene.Pixel(99, 49), PixelColor(75, 38));
}

TEST(BitmapDraw, ImageOutsideTheLimitsDrawsNothing) {
    Scene scene(100, 50, 100, 50, {0.0, 0.0, 100.0, 50.0});
    scene.image.SetLocate({0, 0}, {100, 50}, {-300.0, 50.0}, {-200.0, 0.0});
    EXPECT_FALSE(scene.Place().has_value());
    scene.Draw();
    EXPECT_EQ(scene.Pixel(0, 0), kWhite);
    EXPECT_EQ(scene.Pixel(99, 49), kWhite);
}

// Placements and limits that put the image's corners far beyond the int
// range of pixels: the canvas saturates them, and every size after that is
// taken in 64 bits (this runs under the undefined-behaviour sanitizer too).
TEST(BitmapDraw, FarPlacementsStayDefined) {
    const struct {
        const char* what;
        ImagePixel p1, p2;
        WorldPoint w1, w2;
        WorldCorners limits;
    } cases[] = {
        {"huge image", {0, 0}, {1, 1}, {-1e300, 1e300}, {1e300, -1e300}, {0.0, 0.0, 100.0, 50.0}},
        {"huge and mirrored", {0, 0}, {1, 1}, {1e300, -1e300}, {-1e300, 1e300}, {0.0, 0.0, 100.0, 50.0}},
        {"tiny limits", {0, 0}, {100, 50}, {0.0, 50.0}, {100.0, 0.0}, {10.0, 10.0, 10.0 + 1e-12, 10.0 + 1e-12}},
        {"far reference pixels",
         {INT_MIN, INT_MIN},
         {INT_MAX, INT_MAX},
         {0.0, 50.0},
         {100.0, 0.0},
         {0.0, 0.0, 100.0, 50.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene(100, 50, 100, 50, c.limits);
        scene.image.SetLocate(c.p1, c.p2, c.w1, c.w2);
        const std::optional<StretchArgs> blit = scene.Place();
        scene.Draw();
        if (blit) {
            EXPECT_GE(blit->sourceX, 0);
            EXPECT_LE(blit->sourceX, 100);
            EXPECT_GE(blit->sourceRow, -1);
            EXPECT_LE(blit->sourceRow, 50);
        }
    }
}

// Reference points that mirror the image: columns running leftward or rows
// running upward in the world. Mirrored placements are drawn mirrored.
TEST(BitmapDraw, MirroredPlacementsAreDrawnMirrored) {
    const struct {
        const char* what;
        WorldPoint w1, w2;  // world points of image pixels (0, 0) and (100, 50)
        int x, y;           // image pixel expected at canvas pixel (30, 20)
    } cases[] = {
        {"upright", {0.0, 50.0}, {100.0, 0.0}, 30, 20},
        {"columns mirrored", {100.0, 50.0}, {0.0, 0.0}, 69, 20},
        {"rows mirrored", {0.0, 0.0}, {100.0, 50.0}, 30, 29},
        {"both mirrored", {100.0, 0.0}, {0.0, 50.0}, 69, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<GBitmap> owner = TestImage(100, 50);
        GBitmap& image = *owner;
        image.SetLocate({0, 0}, {100, 50}, c.w1, c.w2);
        Surface surface(100, 50);
        surface.canvas.SetLimits(0.0, 0.0, 100.0, 50.0);
        image.Draw(surface.canvas);
        EXPECT_EQ(surface.Pixel(30, 20), PixelColor(c.x, c.y));
        // At 1:1 every canvas pixel shows its mirrored image pixel exactly.
        const bool mirrorX = c.x != 30, mirrorY = c.y != 20;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 100; ++x) {
                ASSERT_EQ(surface.Pixel(x, y), PixelColor(mirrorX ? 99 - x : x, mirrorY ? 49 - y : y))
                    << x << ", " << y;
            }
        }
    }
}

// An 8-bit image of a 1-bit grey PNG: levels 0 and 1 index a black and a
// white colour-table entry.
TEST(BitmapDraw, OneBitGreyIsBlackAndWhite) {
    const bitmap_test::PngImage file =
        bitmap_test::MakePng(8, 2, PNG_COLOR_TYPE_GRAY, 1, {0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0});
    GBitmap image(bitmap_test::WriteTempPng(file).c_str());
    ASSERT_TRUE(image.HasImage());
    Surface surface(8, 2);
    surface.canvas.SetLimits(0.0, 0.0, 8.0, 2.0);
    image.Draw(surface.canvas);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(surface.Pixel(x, y), file.samples[static_cast<std::size_t>(8 * y + x)] ? kWhite : 0u)
                << x << ", " << y;
        }
    }
}

// A palette image is drawn through its logical palette; the context keeps
// its own palette and stretching mode afterwards.
TEST(BitmapDraw, PaletteImageUsesItsPaletteAndRestoresTheContext) {
    const bitmap_test::PngImage file = bitmap_test::FiveColorPalettePng();
    GBitmap image(bitmap_test::WriteTempPng(file).c_str());
    ASSERT_TRUE(image.HasImage());
    Surface surface(5, 1);
    surface.canvas.SetLimits(0.0, 0.0, 5.0, 1.0);
    const gdi::HGDIOBJ palette = gdi::GetCurrentObject(surface.DC(), gdi::OBJ_PAL);
    gdi::SetStretchBltMode(surface.DC(), gdi::HALFTONE);
    image.Draw(surface.canvas);
    for (int x = 0; x < 5; ++x) {
        const bitmap_test::Rgb c = file.palette[static_cast<std::size_t>(file.samples[static_cast<std::size_t>(x)])];
        EXPECT_EQ(surface.Pixel(x, 0), gdi::RGB(c.r, c.g, c.b)) << x;
    }
    EXPECT_EQ(gdi::GetCurrentObject(surface.DC(), gdi::OBJ_PAL), palette);
    EXPECT_EQ(gdi::GetStretchBltMode(surface.DC()), gdi::HALFTONE);
}

// A file may use pixel values beyond its palette's entries; they index the
// colour table, whose entries go up to 255, and so palette entries that do not
// exist. Drawing them must stay within the palette.
TEST(BitmapDraw, PixelValuesBeyondThePaletteAreDrawnSafely) {
    bitmap_test::PngImage file = bitmap_test::FiveColorPalettePng();
    file.samples = {0, 4, 5, 200, 255};
    GBitmap image(bitmap_test::WriteTempPng(file).c_str());
    ASSERT_TRUE(image.HasImage());
    Surface surface(5, 1);
    surface.canvas.SetLimits(0.0, 0.0, 5.0, 1.0);
    image.Draw(surface.canvas);
    EXPECT_EQ(surface.Pixel(0, 0), gdi::RGB(255, 0, 0));
    EXPECT_EQ(surface.Pixel(1, 0), gdi::RGB(200, 100, 50));
}

TEST(BitmapDraw, CanvasWithoutContextDrawsNothing) {
    const std::unique_ptr<GBitmap> owner = TestImage(10, 10);
    GBitmap& image = *owner;
    GCanvas canvas;
    canvas.SetSize(10, 10);
    canvas.SetLimits(0.0, 0.0, 10.0, 10.0);
    image.Draw(canvas);  // must simply return
    SUCCEED();
}

}  // namespace
}  // namespace isolith

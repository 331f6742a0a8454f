// The transparent layer over a 16 x 12 off-screen picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/dib_section.h"
#include "isolith/canvas/layer_alpha.h"

namespace isolith {
namespace {

// A COLORREF holds red in its lowest byte and blue in its third, so kRed is 0x000000FF.
constexpr gdi::COLORREF kWhite = 0x00FFFFFF;
constexpr gdi::COLORREF kRed = 0x000000FF;
constexpr gdi::COLORREF kBlue = 0x00FF0000;
constexpr int kWidth = 16;
constexpr int kHeight = 12;

// Each test starts with a fresh canvas, sized before its picture is begun. The picture's context
// is kept apart because canvas.GetDC() answers with the layer's context while a layer is active.
class TransparentLayer : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.SetSize(kWidth, kHeight);
        canvas.MemoryDraw();
        ASSERT_NE(canvas.GetDC(), nullptr);
        picture = canvas.GetDC();
        gdi::SetPixel(picture, 7, 7, kBlue);  // something that is not white
    }

    // Reads through the picture's own context, row by row from the top, so two snapshots compare
    // pixel for pixel (16 * 12 = 192 entries).
    std::vector<gdi::COLORREF> Snapshot() const {
        std::vector<gdi::COLORREF> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(gdi::GetPixel(picture, x, y));
        return pixels;
    }

    GCanvas canvas;
    gdi::HDC picture = nullptr;
};

// While the layer is active the canvas draws into the layer's surface and layerHostDC remembers
// where to return. Drawing the layer ends it: the context goes back and both members are cleared.
TEST_F(TransparentLayer, RedirectsDrawingAndReturnsToThePicture) {
    GCanvas* layer = canvas.CreateTransparentLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->layerSurface, nullptr);
    EXPECT_EQ(canvas.GetDC(), layer->layerSurface->context);
    EXPECT_EQ(canvas.layerHostDC, picture);
    EXPECT_EQ(canvas.DrawTransparentLayer(128), 0);
    EXPECT_EQ(canvas.GetDC(), picture);
    EXPECT_EQ(canvas.layer, nullptr);
    EXPECT_EQ(canvas.layerHostDC, nullptr);
}

TEST_F(TransparentLayer, NothingDrawnOrNoOpacityLeavesThePicture) {
    const std::vector<gdi::COLORREF> before = Snapshot();
    // Nothing drawn at full opacity; then a drawn line at opacity 0 and 256
    // (only the low 8 bits count).
    ASSERT_NE(canvas.CreateTransparentLayer(), nullptr);
    // The layer begins as a copy of the picture, so full opacity is the strictest case: only
    // pixels drawn since then may be blended.
    canvas.DrawTransparentLayer(255);
    EXPECT_EQ(Snapshot(), before);
    for (int alpha : {0, 256}) {
        // A new layer for each opacity, because DrawTransparentLayer ends the one it blends.
        ASSERT_NE(canvas.CreateTransparentLayer(), nullptr);
        canvas.SetLineColor(kRed);
        canvas.DrawPixelLine(0, 5, kWidth, 5);
        canvas.DrawTransparentLayer(alpha);
        EXPECT_EQ(Snapshot(), before) << alpha;
    }
}

// At opacity 128 a share of 128/255 comes from the layer. Red is 255 on both sides and stays so;
// green and blue go from 255 to 255 * 127/255 = 127, give or take one for rounding. The rows above
// and below must stay white, which pins the line to one row.
TEST_F(TransparentLayer, HalfOpaqueRedLineOverWhite) {
    ASSERT_NE(canvas.CreateTransparentLayer(), nullptr);
    canvas.SetLineColor(kRed);
    canvas.DrawPixelLine(0, 5, kWidth, 5);
    canvas.DrawTransparentLayer(128);
    for (int x = 0; x < kWidth; ++x) {
        const gdi::COLORREF on = gdi::GetPixel(picture, x, 5);
        EXPECT_EQ(gdi::GetRValue(on), 255) << x;
        EXPECT_NEAR(gdi::GetGValue(on), 127, 1) << x;
        EXPECT_NEAR(gdi::GetBValue(on), 127, 1) << x;
        EXPECT_EQ(gdi::GetPixel(picture, x, 4), kWhite) << x;
        EXPECT_EQ(gdi::GetPixel(picture, x, 6), kWhite) << x;
    }
}

// The four corners catch a blend that stops one row or column short. At opacity 255 the layer's
// colour replaces the picture's, so the comparison is exact, and the undrawn blue pixel must
// survive.
TEST_F(TransparentLayer, CornersAreBlendedToo) {
    ASSERT_NE(canvas.CreateTransparentLayer(), nullptr);
    const gdi::HDC layerDC = canvas.GetDC();
    gdi::SetPixel(layerDC, kWidth - 1, kHeight - 1, kRed);
    gdi::SetPixel(layerDC, 0, 0, kRed);
    gdi::SetPixel(layerDC, kWidth - 1, 0, kRed);
    gdi::SetPixel(layerDC, 0, kHeight - 1, kRed);
    canvas.DrawTransparentLayer(255);
    EXPECT_EQ(gdi::GetPixel(picture, kWidth - 1, kHeight - 1), kRed);
    EXPECT_EQ(gdi::GetPixel(picture, 0, 0), kRed);
    EXPECT_EQ(gdi::GetPixel(picture, kWidth - 1, 0), kRed);
    EXPECT_EQ(gdi::GetPixel(picture, 0, kHeight - 1), kRed);
    EXPECT_EQ(gdi::GetPixel(picture, 7, 7), kBlue);
}

// Being drawn is told by the fourth byte, which SetPixel clears, and not by comparing colours with
// the picture. A comparison would miss both of these pixels.
TEST_F(TransparentLayer, PixelRepaintedInItsOwnColorCountsAsDrawn) {
    GCanvas* layer = canvas.CreateTransparentLayer();
    ASSERT_NE(layer, nullptr);
    gdi::SetPixel(canvas.GetDC(), 2, 3, kWhite);  // white over white
    gdi::SetPixel(canvas.GetDC(), 7, 7, kBlue);   // blue over blue
    GDibSection& store = *layer->layerSurface;
    // Called directly so that the prepared pixels can be read before the layer is blended and
    // gone.
    PrepareLayerAlpha(store);
    // One 32-bit word per pixel and no row padding: pixel (2, 3) is at index (12 - 1 - 3) * 16 + 2
    // = 130.
    const auto* bits = static_cast<const std::uint32_t*>(store.bits);
    // Rows are stored bottom-up.
    auto at = [&](int x, int y) { return bits[static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x]; };
    EXPECT_EQ(at(2, 3), 0xFFFFFFFFu);
    // In the store blue is the lowest byte, the reverse of a COLORREF, so kBlue (0x00FF0000) reads
    // as 0x0000FF below its opaque fourth byte.
    EXPECT_EQ(at(7, 7), 0xFF0000FFu);  // blue, green, red, fourth byte
    EXPECT_EQ(at(3, 3), 0u);           // untouched: transparent black
    canvas.DrawTransparentLayer(255);
}

// The second layer must return to the picture and copy from it. Had it taken the current context
// as its host, that would be the first layer's, which is discarded.
TEST_F(TransparentLayer, SecondLayerDiscardsTheFirstAndCopiesThePicture) {
    ASSERT_NE(canvas.CreateTransparentLayer(), nullptr);
    gdi::SetPixel(canvas.GetDC(), 1, 1, kRed);  // lost with the first layer
    GCanvas* second = canvas.CreateTransparentLayer();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(canvas.layerHostDC, picture);
    EXPECT_EQ(canvas.GetDC(), second->layerSurface->context);
    EXPECT_EQ(gdi::GetPixel(canvas.GetDC(), 7, 7), kBlue);  // copied from the picture
    canvas.DrawTransparentLayer(255);
    EXPECT_EQ(canvas.GetDC(), picture);
    // The red pixel was drawn only on the first layer, so it must reach neither the second layer
    // nor the picture.
    EXPECT_EQ(gdi::GetPixel(picture, 1, 1), kWhite);
}

// Once the picture has ended, the fixture's picture context must not be used any more; the later
// checks go through canvas.GetDC(). Drawing the missing layer returns 0 and must not bring the old
// context back.
TEST_F(TransparentLayer, EndingThePictureDiscardsAnActiveLayer) {
    ASSERT_NE(canvas.CreateTransparentLayer(), nullptr);
    canvas.EndMemoryDraw();
    EXPECT_EQ(canvas.layer, nullptr);
    EXPECT_EQ(canvas.layerHostDC, nullptr);
    EXPECT_EQ(canvas.GetDC(), nullptr);  // the host's context: none attached
    EXPECT_EQ(canvas.DrawTransparentLayer(128), 0);
    EXPECT_EQ(canvas.GetDC(), nullptr);
    // A new picture starts normally, with a context of its own.
    canvas.MemoryDraw();
    EXPECT_NE(canvas.GetDC(), nullptr);
    EXPECT_EQ(gdi::GetPixel(canvas.GetDC(), 0, 0), kWhite);
}

// Margins and limits are set before the layer is made, and it must map values to the same pixels
// as the canvas, or drawing on the layer would be shifted against the picture.
TEST_F(TransparentLayer, LayerTakesThePicturesMapping) {
    canvas.AddMargins(1, 2, 3, 1);
    canvas.SetLimits(-5, 0, 5, 4);
    GCanvas* layer = canvas.CreateTransparentLayer();
    ASSERT_NE(layer, nullptr);
    for (double v : {-5.0, -1.25, 0.0, 3.0, 5.0}) {
        EXPECT_EQ(layer->PixelX(v), canvas.PixelX(v)) << v;
        EXPECT_EQ(layer->PixelY(v), canvas.PixelY(v)) << v;
    }
    EXPECT_EQ(layer->GetSize().width, kWidth);
    EXPECT_EQ(layer->GetSize().height, kHeight);
    // The third argument of AddMargins; it differs from the other three, so a mix-up of sides
    // would show.
    EXPECT_EQ(layer->GetMargins().right, 3);
    // Opacity 0 ends the layer without changing the picture.
    canvas.DrawTransparentLayer(0);
}

// The 16 x 12 layer is blended into the new size of 8 x 6, so each 2 x 2 block becomes one pixel:
// columns 14 and 15 with rows 10 and 11 land on pixel (7, 5).
TEST_F(TransparentLayer, PictureResizedDuringTheLayerGetsItStretched) {
    ASSERT_NE(canvas.CreateTransparentLayer(), nullptr);
    // A red 2 x 2 corner shrinks to the picture's new corner pixel.
    const gdi::RECT corner{kWidth - 2, kHeight - 2, kWidth, kHeight};
    const gdi::HBRUSH red = gdi::CreateSolidBrush(kRed);
    gdi::FillRect(canvas.GetDC(), &corner, red);
    gdi::DeleteObject(red);
    canvas.SetSize(kWidth / 2, kHeight / 2);
    canvas.DrawTransparentLayer(255);
    EXPECT_EQ(gdi::GetPixel(picture, kWidth / 2 - 1, kHeight / 2 - 1), kRed);
    // The layer's former corner stays white, so the layer was not also painted at its old size.
    EXPECT_EQ(gdi::GetPixel(picture, kWidth - 1, kHeight - 1), kWhite);
}

// A failed start must leave the canvas as it was: same context, no remembered host, and drawing
// the layer does nothing and returns 0.
TEST_F(TransparentLayer, NoStoreMeansNoLayer) {
    canvas.ResetSurface(0, 0);  // a store of no pixels cannot be made
    EXPECT_EQ(canvas.CreateTransparentLayer(), nullptr);
    EXPECT_EQ(canvas.GetDC(), picture);
    EXPECT_EQ(canvas.layerHostDC, nullptr);
    EXPECT_EQ(canvas.DrawTransparentLayer(128), 0);
    EXPECT_EQ(canvas.GetDC(), picture);
}

// Does without the fixture, whose SetUp begins a picture. A size alone gives the canvas no context
// for a layer to copy.
TEST(TransparentLayerWithoutPicture, DoesNotStart) {
    GCanvas canvas;
    canvas.SetSize(kWidth, kHeight);
    EXPECT_EQ(canvas.CreateTransparentLayer(), nullptr);
    EXPECT_EQ(canvas.GetDC(), nullptr);
    EXPECT_EQ(canvas.DrawTransparentLayer(128), 0);
}

}  // namespace
}  // namespace isolith

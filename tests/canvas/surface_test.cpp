/*
 * Moves a canvas between a host device context and its own off-screen bitmap, and checks which
 * context, size and margins are in force after each switch. MemoryDraw makes the memory context
 * current, and EndMemoryDraw puts back the context and size kept from the start. The remaining
 * tests cover what the destructor releases and how attaching a context resets the font
 * description. The host contexts are created and deleted by the tests, not by the canvas.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "picture.h"

namespace isolith {
namespace {

using namespace isolith::testing;

TEST(Surface, MemoryDrawOnANewCanvasMakesAWhite800x800Picture) {
    GCanvas canvas;
    canvas.MemoryDraw();
    ASSERT_NE(canvas.GetDC(), nullptr);
    EXPECT_EQ(canvas.GetDC(), canvas.memoryDC);
    // No size was set before MemoryDraw, so it supplies 800 x 800 itself and stores it as the
    // canvas size.
    EXPECT_EQ(canvas.GetSize().width, 800);
    EXPECT_EQ(canvas.GetSize().height, 800);
    const Picture picture = Snapshot(canvas);
    ASSERT_EQ(picture.width, 800);
    ASSERT_EQ(picture.height, 800);
    EXPECT_EQ(picture.Count(kWhite), 800 * 800);
    gdi::BITMAP bitmap{};
    ASSERT_NE(gdi::GetObjectA(canvas.memoryBitmap, sizeof bitmap, &bitmap), 0);
    EXPECT_EQ(bitmap.bmBitsPixel, 32);  // compatible with the screen, not monochrome
}

TEST(Surface, MemoryDrawClearsMarginsAddedBeforeIt) {
    GCanvas canvas;
    canvas.SetSize(16, 12);
    canvas.SetLimits(0, 0, 16, 12);
    canvas.AddMargins(1, 2, 3, 4);
    canvas.MemoryDraw();
    EXPECT_EQ(canvas.GetMargins().left, 0);
    EXPECT_EQ(canvas.GetMargins().bottom, 0);
    EXPECT_EQ(canvas.GetPlotRect().right, 16);
    canvas.AddMargins(1, 2, 3, 4);  // margins after it shape the picture
    // The arguments are left, top, right, bottom: the right edge is 16 - 3 = 13 and the bottom
    // edge 12 - 4 = 8.
    EXPECT_EQ(canvas.GetPlotRect().right, 13);
    EXPECT_EQ(canvas.GetPlotRect().bottom, 8);
}

TEST(Surface, EndMemoryDrawReturnsToTheHostAndItsSize) {
    GCanvas canvas;
    gdi::HDC host = gdi::CreateCompatibleDC(nullptr);
    canvas.SetHDC(host);
    canvas.SetSize(300, 200);
    canvas.MemoryDraw();
    // This size lasts only until EndMemoryDraw, which brings back the 300 x 200 in force at the
    // start.
    canvas.SetSize(16, 12);  // resized while drawing off screen
    canvas.EndMemoryDraw();
    EXPECT_EQ(canvas.GetDC(), host);
    EXPECT_EQ(canvas.memoryDC, nullptr);
    EXPECT_EQ(canvas.memoryBitmap, nullptr);
    EXPECT_EQ(canvas.GetSize().width, 300);
    EXPECT_EQ(canvas.GetSize().height, 200);
    // A stray second end goes back to the values of the last start.
    canvas.SetHDC(nullptr);
    // The host was detached just before, so the context checked next can only come from the values
    // kept since MemoryDraw.
    canvas.EndMemoryDraw();
    EXPECT_EQ(canvas.GetDC(), host);
    EXPECT_EQ(canvas.GetSize().width, 300);
    gdi::DeleteDC(host);
}

TEST(Surface, EndMemoryDrawWithoutStartLeavesNoContextAndNoSize) {
    GCanvas canvas;
    gdi::HDC host = gdi::CreateCompatibleDC(nullptr);
    canvas.SetHDC(host);
    canvas.SetSize(640, 480);
    // Nothing was kept by an earlier start, so the null context and zero size replace the attached
    // host and its 640 x 480.
    canvas.EndMemoryDraw();
    EXPECT_EQ(canvas.GetDC(), nullptr);
    EXPECT_EQ(canvas.GetSize().width, 0);
    EXPECT_EQ(canvas.GetSize().height, 0);
    gdi::DeleteDC(host);
}

TEST(Surface, SecondMemoryDrawKeepsTheHostContext) {
    GCanvas canvas;
    gdi::HDC host = gdi::CreateCompatibleDC(nullptr);
    canvas.SetHDC(host);
    canvas.SetSize(16, 12);
    canvas.MemoryDraw();
    canvas.MemoryDraw();
    // If the second start had kept the current memory context as the host, ending could not lead
    // back to the real one.
    EXPECT_EQ(canvas.hostDC, host);
    canvas.EndMemoryDraw();
    EXPECT_EQ(canvas.GetDC(), host);
    EXPECT_EQ(canvas.GetSize().width, 16);
    gdi::DeleteDC(host);
}

TEST(Surface, CanvasDestroyedWhileDrawingOffScreenReleasesEverything) {
    gdi::HBITMAP bitmap = nullptr;
    gdi::HDC memory = nullptr;
    {
        GCanvas canvas;
        canvas.SetSize(16, 12);
        canvas.MemoryDraw();
        // The font is left selected on purpose of the test: the canvas goes out of scope with a
        // font, a bitmap and a context still in use.
        canvas.SelectCanvasFont();
        // The handles are copied out because the canvas no longer exists when they are checked.
        bitmap = canvas.memoryBitmap;
        memory = canvas.memoryDC;
        ASSERT_NE(bitmap, nullptr);
    }
    // Both handles are gone: the layer refuses them as stale.
    EXPECT_EQ(gdi::GetObjectType(bitmap), 0u);
    EXPECT_EQ(gdi::GetObjectType(memory), 0u);
}

TEST(Surface, FontDescriptionComesFromTheAttachedContext) {
    GCanvas canvas;
    canvas.SetFontFaceName("Courier New");
    canvas.SetFontHeight(40);
    gdi::HDC host = gdi::CreateCompatibleDC(nullptr);
    // SetHDC returns the context attached before, which is null the first time. The face and
    // height set above are lost here, so font settings must follow the attachment to last.
    EXPECT_EQ(canvas.SetHDC(host), nullptr);
    // Attaching replaces the description wholesale: width 0, face Arial.
    gdi::LOGFONTA own{};
    ASSERT_NE(gdi::GetObjectA(gdi::GetCurrentObject(host, gdi::OBJ_FONT), sizeof own, &own), 0);
    EXPECT_EQ(canvas.fontDescription.lfHeight, own.lfHeight);
    EXPECT_EQ(canvas.fontDescription.lfWeight, own.lfWeight);
    EXPECT_EQ(canvas.fontDescription.lfWidth, 0);
    EXPECT_STREQ(canvas.fontDescription.lfFaceName, "Arial");
    // The context keeps its own font.
    EXPECT_NE(gdi::GetCurrentObject(host, gdi::OBJ_FONT), gdi::GetStockObject(gdi::DEFAULT_GUI_FONT));
    // A new canvas starts with the description a fresh context would give.
    GCanvas fresh;
    // The byte comparison covers every field, including what follows the terminator in the face
    // name.
    EXPECT_EQ(std::memcmp(&fresh.fontDescription, &canvas.fontDescription, sizeof fresh.fontDescription), 0);
    EXPECT_EQ(canvas.SetHDC(nullptr), host);
    gdi::DeleteDC(host);
}

}  // namespace
}  // namespace isolith

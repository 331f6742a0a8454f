#include <gtest/gtest.h>

#include <cstring>

#include "platform/surface_fixture.h"

namespace gdi_test {
namespace {

TEST(Handles, NullStaleAndWrongKindHandlesFail) {
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    HBRUSH brush = CreateSolidBrush(0);
    ASSERT_TRUE(DeleteObject(pen));
    ASSERT_TRUE(DeleteObject(brush));
    // The slots are reused by new objects; the old handles stay dead.
    HPEN reused = CreatePen(PS_SOLID, 1, 0);
    EXPECT_NE(reused, pen);
    EXPECT_EQ(SelectObject(dc, pen), nullptr);
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_EQ(GetObjectA(brush, 0, nullptr), 0);
    // Wrong kinds: a pen is not a context, a region or a palette.
    EXPECT_FALSE(LineTo(reinterpret_cast<HDC>(reused), 1, 1));
    EXPECT_EQ(SelectPalette(dc, reinterpret_cast<HPALETTE>(reused), FALSE), nullptr);
    EXPECT_EQ(CombineRgn(reinterpret_cast<HRGN>(reused), nullptr, nullptr, RGN_COPY), ERROR);
    // Made-up handle values.
    for (std::uintptr_t v :
         {std::uintptr_t{1}, std::uintptr_t{0xFFFFFFFF}, ~std::uintptr_t{0}, std::uintptr_t{0x12345678}}) {
        HGDIOBJ fake = reinterpret_cast<HGDIOBJ>(v);
        EXPECT_EQ(SelectObject(dc, fake), nullptr);
        EXPECT_FALSE(DeleteObject(fake));
        EXPECT_FALSE(PatBlt(reinterpret_cast<HDC>(fake), 0, 0, 1, 1, BLACKNESS));
    }
    EXPECT_EQ(SetTextColor(nullptr, 0), CLR_INVALID);
    EXPECT_EQ(SetBkMode(dc, 7), 0);
    DeleteObject(reused);
    ASSERT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
}

TEST(Handles, SelectingReturnsTheDisplacedObjectAndDeletingWaitsForRelease) {
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN stockPen = static_cast<HPEN>(GetCurrentObject(dc, OBJ_PEN));
    EXPECT_EQ(stockPen, GetStockObject(BLACK_PEN));
    HPEN red = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
    EXPECT_EQ(SelectObject(dc, red), stockPen);
    // Deleting a selected object succeeds; it lives on until it is let go.
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_EQ(GetObjectType(red), OBJ_PEN);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), red);
    EXPECT_EQ(SelectObject(dc, stockPen), red);
    EXPECT_EQ(GetObjectType(red), 0u);
    EXPECT_FALSE(DeleteObject(red));
    // Selected into two contexts, it goes with the last one that lets it go.
    HDC other = CreateCompatibleDC(nullptr);
    HBRUSH shared = CreateSolidBrush(RGB(1, 2, 3));
    SelectObject(dc, shared);
    SelectObject(other, shared);
    EXPECT_TRUE(DeleteObject(shared));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetObjectType(shared), OBJ_BRUSH);
    SelectObject(other, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetObjectType(shared), 0u);
    // A selected bitmap stays drawable after its deletion.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
    HGDIOBJ original = SelectObject(dc, bitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(PatBlt(dc, 0, 0, 4, 4, WHITENESS));
    EXPECT_EQ(GetPixel(dc, 3, 3), RGB(255, 255, 255));
    SelectObject(dc, original);
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    // Stock objects survive deletion.
    EXPECT_TRUE(DeleteObject(GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(GetObjectType(GetStockObject(NULL_BRUSH)), OBJ_BRUSH);
    // Deleting a context lets go of what it had selected: a brush deleted
    // meanwhile goes with it, one not deleted can be deleted after.
    HBRUSH brush = CreateSolidBrush(0);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    SelectObject(dc, brush);
    SelectObject(dc, pen);
    EXPECT_TRUE(DeleteObject(brush));
    DeleteDC(dc);
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(dc), 0u);
    // DeleteObject deletes a context as DeleteDC does.
    EXPECT_TRUE(DeleteObject(other));
    EXPECT_FALSE(DeleteDC(other));
}

TEST(Fonts, FreshContextAndStockFontDescribeThemselvesAsTheSystemDoes) {
    HDC dc = CreateCompatibleDC(nullptr);
    LOGFONTA font{};
    ASSERT_EQ(GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font), static_cast<int>(sizeof font));
    EXPECT_EQ(font.lfHeight, 16);
    EXPECT_EQ(font.lfWidth, 7);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfPitchAndFamily, 34);
    EXPECT_STREQ(font.lfFaceName, "System");
    ASSERT_NE(GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font), 0);
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_STREQ(font.lfFaceName, "MS Shell Dlg");
    // Selecting the stock font hands back the context's own font.
    HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    GetObjectA(previous, sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, "System");
    EXPECT_EQ(GetObjectA(previous, 0, nullptr), static_cast<int>(sizeof(LOGFONTA)));
    DeleteDC(dc);
}

TEST(Contexts, DefaultAttributesAndSettersReturnThePrevious) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetTextAlign(dc), TA_LEFT | TA_TOP);
    EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
    EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(SetTextColor(dc, 0), RGB(1, 2, 3));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetStretchBltMode(dc, COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(SetPolyFillMode(dc, WINDING), ALTERNATE);
    EXPECT_TRUE(GdiFlush());
    DeleteDC(dc);
}

TEST(MemoryBlocks, GlobalAndLocalBlocks) {
    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, 64);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(GlobalLock(fixed), fixed);  // a fixed block's handle is its address
    EXPECT_EQ(static_cast<BYTE*>(fixed)[63], 0);
    HGLOBAL movable = GlobalAlloc(GHND, 100);
    auto* p = static_cast<BYTE*>(GlobalLock(movable));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[99], 0);
    EXPECT_EQ(GlobalSize(movable), 100u);
    EXPECT_FALSE(GlobalUnlock(movable));  // lock count back to zero
    EXPECT_EQ(GlobalFree(movable), nullptr);
    EXPECT_EQ(GlobalLock(movable), nullptr);  // stale handle
    EXPECT_EQ(GlobalFree(movable), movable);  // refused
    EXPECT_EQ(GlobalFree(fixed), nullptr);
    HLOCAL local = LocalAlloc(LPTR, 40);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(LocalSize(local), 40u);
    EXPECT_EQ(LocalFree(local), nullptr);
    int unknown = 0;
    EXPECT_EQ(LocalFree(&unknown), &unknown);
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, ~SIZE_T{0}), nullptr);  // cannot be had
}

TEST(MessageBox, WritesCaptionAndTextAsOneLineToStandardError) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "Cannot write\nthe file", "JPEG Fatal Error", MB_OK | MB_ICONERROR), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "JPEG Fatal Error: Cannot write the file\n");
}

}  // namespace
}  // namespace gdi_test

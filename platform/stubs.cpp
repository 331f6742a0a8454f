// Placeholder implementations: every call fails cleanly.
#include "platform/gdi.h"

namespace gdi {

// No stub keeps state or reads its arguments, apart from the two Free functions, which hand theirs
// back.
HDC GetDC(HWND) { return nullptr; }
HDC CreateCompatibleDC(HDC) { return nullptr; }
BOOL DeleteDC(HDC) { return FALSE; }
HGDIOBJ GetCurrentObject(HDC, UINT) { return nullptr; }
BOOL GdiFlush() { return FALSE; }
HGDIOBJ GetStockObject(int) { return nullptr; }
// The previous object is normally returned here for a later restore; null means there is none to
// put back.
HGDIOBJ SelectObject(HDC, HGDIOBJ) { return nullptr; }
BOOL DeleteObject(HGDIOBJ) { return FALSE; }
DWORD GetObjectType(HGDIOBJ) { return 0; }
HPEN CreatePen(int, int, COLORREF) { return nullptr; }
HPEN CreatePenIndirect(const LOGPEN*) { return nullptr; }
HBRUSH CreateSolidBrush(COLORREF) { return nullptr; }
HBRUSH CreateBrushIndirect(const LOGBRUSH*) { return nullptr; }
// Colour calls cannot signal failure with 0, because 0 is black, a valid COLORREF.
COLORREF SetTextColor(HDC, COLORREF) { return CLR_INVALID; }
COLORREF GetTextColor(HDC) { return CLR_INVALID; }
COLORREF SetBkColor(HDC, COLORREF) { return CLR_INVALID; }
COLORREF GetBkColor(HDC) { return CLR_INVALID; }
UINT SetTextAlign(HDC, UINT) { return 0; }
UINT GetTextAlign(HDC) { return 0; }
// The POINT for the old position is not written, so a caller must not read it after FALSE.
BOOL MoveToEx(HDC, int, int, LPPOINT) { return FALSE; }
BOOL GetCurrentPositionEx(HDC, LPPOINT) { return FALSE; }
BOOL LineTo(HDC, int, int) { return FALSE; }
BOOL Polyline(HDC, const POINT*, int) { return FALSE; }
BOOL Polygon(HDC, const POINT*, int) { return FALSE; }
BOOL Rectangle(HDC, int, int, int, int) { return FALSE; }
COLORREF SetPixel(HDC, int, int, COLORREF) { return CLR_INVALID; }
COLORREF GetPixel(HDC, int, int) { return CLR_INVALID; }
HRGN CreateRectRgn(int, int, int, int) { return nullptr; }
HRGN CreateRectRgnIndirect(const RECT*) { return nullptr; }
HRGN CreatePolygonRgn(const POINT*, int, int) { return nullptr; }
// FALSE reads the same as a point outside the region.
BOOL PtInRegion(HRGN, int, int) { return FALSE; }
BOOL EqualRgn(HRGN, HRGN) { return FALSE; }
HBITMAP CreateCompatibleBitmap(HDC, int, int) { return nullptr; }
HBITMAP CreateBitmap(int, int, UINT, UINT, const void*) { return nullptr; }
// The void** that should receive the pixel address is left as it was, so callers must test the
// handle before using that pointer.
HBITMAP CreateDIBSection(HDC, const BITMAPINFO*, UINT, void**, HANDLE, DWORD) { return nullptr; }
// A count of 0 entries: the caller's buffer is not filled.
UINT GetDIBColorTable(HDC, UINT, UINT, RGBQUAD*) { return 0; }
UINT SetDIBColorTable(HDC, UINT, UINT, const RGBQUAD*) { return 0; }
BOOL PatBlt(HDC, int, int, int, int, DWORD) { return FALSE; }
BOOL BitBlt(HDC, int, int, int, int, HDC, int, int, DWORD) { return FALSE; }
BOOL StretchBlt(HDC, int, int, int, int, HDC, int, int, int, int, DWORD) { return FALSE; }
BOOL AlphaBlend(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION) { return FALSE; }
HFONT CreateFontIndirectA(const LOGFONTA*) { return nullptr; }
BOOL TextOutA(HDC, int, int, LPCSTR, int) { return FALSE; }
// The SIZE is left unwritten, and so is the TEXTMETRICA of the next call; layout code must check
// the result before measuring with them.
BOOL GetTextExtentPoint32A(HDC, LPCSTR, int, LPSIZE) { return FALSE; }
BOOL GetTextMetricsA(HDC, LPTEXTMETRICA) { return FALSE; }
HPALETTE CreatePalette(const LOGPALETTE*) { return nullptr; }
HPALETTE SelectPalette(HDC, HPALETTE, BOOL) { return nullptr; }
UINT RealizePalette(HDC) { return 0; }
// As with the colour table, 0 means that nothing was copied to the buffer.
UINT GetPaletteEntries(HPALETTE, UINT, UINT, LPPALETTEENTRY) { return 0; }
UINT GetNearestPaletteIndex(HPALETTE, COLORREF) { return 0; }
HGLOBAL GlobalAlloc(UINT, SIZE_T) { return nullptr; }
LPVOID GlobalLock(HGLOBAL) { return nullptr; }
BOOL GlobalUnlock(HGLOBAL) { return FALSE; }
SIZE_T GlobalSize(HGLOBAL) { return 0; }
// The free functions report success with null, so failure is shown by returning the handle itself,
// which the caller then still owns. A null handle comes back as null and so reads as success.
HGLOBAL GlobalFree(HANDLE block) { return block; }
HLOCAL LocalAlloc(UINT, SIZE_T) { return nullptr; }
LPVOID LocalLock(HLOCAL) { return nullptr; }
BOOL LocalUnlock(HLOCAL) { return FALSE; }
SIZE_T LocalSize(HLOCAL) { return 0; }
// Follows the same convention as GlobalFree.
HLOCAL LocalFree(HANDLE block) { return block; }

}  // namespace gdi

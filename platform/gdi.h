// The graphics subset that isolith paints with: device contexts, bitmaps,
// pens, brushes, fonts, regions, palettes, blits, alpha blending, memory
// blocks and the message box, under the platform's own names and types.
//
// Off Windows this is our own software renderer into device-independent
// bitmaps. On Windows the same names are meant to come from the system
// headers, brought into namespace gdi, so painting code is one source for
// both. Where the system defines a constant or RGB() as a macro, the macro
// is removed and the name re-bound as a constexpr of namespace gdi, so both
// `gdi::SRCCOPY` and plain `SRCCOPY` (after `using namespace gdi;`) work on
// either side.
//
// Handles are opaque pointer types that the layer never dereferences: a
// null, deleted or wrong-kind handle makes a call fail, it cannot crash it.
// The functions are safe to call from several threads (one internal lock).
#pragma once

#ifdef _WIN32
#include "platform/win32/gdi_win32.h"
#else

#include <cstddef>
#include <cstdint>

namespace gdi {

// ---- Basic types --------------------------------------------------------
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using BOOL = int;
using CHAR = char;
using SIZE_T = std::size_t;
using ULONG_PTR = std::uintptr_t;
using LPVOID = void*;
using LPCVOID = const void*;
using LPSTR = char*;
using LPCSTR = const char*;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;
using COLORREF = DWORD;
using LPCOLORREF = DWORD*;

// ---- Constants (platform/gdi_constants.h) ------------------------------
#define GDI_CONSTANT(type, name, value) constexpr type name = value
#include "platform/gdi_constants.h"
#undef GDI_CONSTANT

// ---- Handles ------------------------------------------------------------
// Each handle kind is a distinct pointer type; HGDIOBJ accepts any of the
// object handles, as SelectObject and DeleteObject do.
struct HDC__;
struct HBITMAP__;
struct HPEN__;
struct HBRUSH__;
struct HFONT__;
struct HRGN__;
struct HPALETTE__;
struct HWND__;
using HDC = HDC__*;
using HBITMAP = HBITMAP__*;
using HPEN = HPEN__*;
using HBRUSH = HBRUSH__*;
using HFONT = HFONT__*;
using HRGN = HRGN__*;
using HPALETTE = HPALETTE__*;
using HWND = HWND__*;
using HANDLE = void*;
using HGDIOBJ = void*;
using HGLOBAL = HANDLE;
using HLOCAL = HANDLE;

// ---- Records ------------------------------------------------------------
struct POINT {
    LONG x;
    LONG y;
};
using LPPOINT = POINT*;

struct SIZE {
    LONG cx;
    LONG cy;
};
using LPSIZE = SIZE*;

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;

struct LOGFONTA {
    LONG lfHeight;      // > 0: cell height; < 0: character (em) height; 0: default
    LONG lfWidth;       // average character width; 0 = the face's own proportions
    LONG lfEscapement;  // tenths of a degree, counter-clockwise (900 = upward)
    LONG lfOrientation;
    LONG lfWeight;  // FW_*
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
};
using LPLOGFONTA = LOGFONTA*;

struct TEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
using LPTEXTMETRICA = TEXTMETRICA*;

struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;  // only x is used
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
};

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;  // bytes per row (even for device bitmaps)
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;  // the pixels of a DIB section, null otherwise
};
using LPBITMAP = BITMAP*;

struct BITMAPINFOHEADER {
    DWORD biSize;  // 40
    LONG biWidth;
    LONG biHeight;        // > 0: rows bottom-up; < 0: rows top-down
    WORD biPlanes;        // 1
    WORD biBitCount;      // 1, 4, 8, 16, 24 or 32
    DWORD biCompression;  // BI_RGB or BI_BITFIELDS
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;  // colour-table entries; 0 = all 2^bits
    DWORD biClrImportant;
};
using LPBITMAPINFOHEADER = BITMAPINFOHEADER*;

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// The header is followed by the colour table (RGBQUADs, or WORD palette
// indices with DIB_PAL_COLORS, or three DWORD masks with BI_BITFIELDS).
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
using LPBITMAPINFO = BITMAPINFO*;

struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
using LPPALETTEENTRY = PALETTEENTRY*;

struct LOGPALETTE {
    WORD palVersion;  // 0x300
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};

struct BLENDFUNCTION {
    BYTE BlendOp;              // AC_SRC_OVER
    BYTE BlendFlags;           // 0
    BYTE SourceConstantAlpha;  // 0 .. 255
    BYTE AlphaFormat;          // 0 or AC_SRC_ALPHA (premultiplied source)
};

// ---- Device contexts ----------------------------------------------------
// GetDC(nullptr) is the screen: 32 bits per pixel, with no pixels of its
// own that drawing could reach. ReleaseDC gives it back.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// A memory context compatible with dc (null: with the screen); it starts
// with a 1 x 1 monochrome bitmap, the default pen, brush, font and palette.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
int GetDeviceCaps(HDC dc, int index);
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
BOOL GdiFlush();

// ---- Objects ------------------------------------------------------------
HGDIOBJ GetStockObject(int which);
// Returns the displaced object (for a region: the region complexity, cast).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// A selected object is deleted once no context has it selected any more; it
// stays usable until then. Stock objects stay (TRUE); a context is deleted
// as by DeleteDC; stale handles fail.
BOOL DeleteObject(HGDIOBJ object);
DWORD GetObjectType(HGDIOBJ object);
// Fonts: LOGFONTA; bitmaps: BITMAP, or DIBSECTION for a DIB section;
// pens: LOGPEN; brushes: LOGBRUSH; palettes: the entry count as a WORD.
// With a null buffer, returns the size needed. 0 on failure.
int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);

// ---- Pens and brushes ---------------------------------------------------
// Dashed and dotted styles are drawn solid; PS_NULL draws nothing.
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);

// ---- Context attributes -------------------------------------------------
COLORREF SetTextColor(HDC dc, COLORREF color);  // CLR_INVALID on failure
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);  // previous mode; 0 on failure
int GetBkMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);  // previous; GDI_ERROR on failure
UINT GetTextAlign(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
// Enlarging takes the source pixel under the centre of each destination
// pixel. Shrinking COLORONCOLOR keeps one of the source pixels that fall in a
// destination pixel (the last column, the first row); BLACKONWHITE ANDs and
// WHITEONBLACK ORs them all; HALFTONE keeps one, as COLORONCOLOR, and does
// not average.
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);

// ---- Lines and shapes ---------------------------------------------------
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetCurrentPositionEx(HDC dc, LPPOINT position);
// Draws from the current position up to, but not including, (x, y) with a
// cosmetic pen; a geometric pen (width > 1) has round ends and joins.
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
// Fills by the fill mode (a pixel whose centre lies inside; an edge shared
// by two polygons is painted by one of them) and outlines with the pen.
BOOL Polygon(HDC dc, const POINT* points, int count);
// Several closed polygons, polygon r of counts[r] >= 2 points taken in turn
// from points, filled together as one shape by the fill mode (so by the
// alternate rule a polygon inside another cuts a hole in it), then each
// outlined with the pen. FALSE, with nothing drawn, for a negative number
// of polygons or a count below 2; no polygon draws nothing. The current
// position is not used.
BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);  // CLR_INVALID outside

// ---- Regions and clipping -----------------------------------------------
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
// destination = source1 <mode> source2 (source2 unused for RGN_COPY);
// returns the region complexity or ERROR.
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, LPRECT box);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL EqualRgn(HRGN a, HRGN b);
// The context keeps its own copy of the region; null removes clipping.
int SelectClipRgn(HDC dc, HRGN region);
int ExtSelectClipRgn(HDC dc, HRGN region, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
// 1 and a copy of the clip region in region, 0 when there is none, -1 on error.
int GetClipRgn(HDC dc, HRGN region);
int GetClipBox(HDC dc, LPRECT box);

// ---- Bitmaps and transfers ----------------------------------------------
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);
// Reads scan lines [start, start + lines) in the format the header asks for:
// scan lines count from the bottom of the DIB, whose top row lies on the
// bitmap's top row, and the buffer holds just the lines read. Palette formats
// get the whole colour table of their depth. Returns the lines read, 1 when
// there are none. With a null bits pointer and biBitCount 0 it fills in the
// bitmap's own header only. SetDIBits writes lines by the same rule.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage);
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors);
UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop);
// Returns the number of scan lines copied, 0 on failure.
int StretchDIBits(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
// Source-over blending, whatever BlendOp and BlendFlags say; with
// AC_SRC_ALPHA the source is premultiplied 32-bit. A 32-bit destination's
// fourth byte receives the blended alpha. Stretches sample as COLORONCOLOR.
BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, BLENDFUNCTION blend);

// ---- Fonts and text -----------------------------------------------------
HFONT CreateFontIndirectA(const LOGFONTA* font);
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics);
int GetTextFaceA(HDC dc, int size, LPSTR face);

// ---- Palettes -----------------------------------------------------------
HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC dc);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);

// ---- Memory blocks ------------------------------------------------------
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
SIZE_T GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);  // null on success, the block on failure
HLOCAL LocalAlloc(UINT flags, SIZE_T bytes);
LPVOID LocalLock(HLOCAL block);
BOOL LocalUnlock(HLOCAL block);
SIZE_T LocalSize(HLOCAL block);
HLOCAL LocalFree(HLOCAL block);

// ---- Message box --------------------------------------------------------
// Without a display: writes "caption: text" as one line to standard error
// and returns IDOK at once.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

}  // namespace gdi

#endif  // _WIN32

// ---- Colour references (0x00BBGGRR) -------------------------------------
// One definition for both builds: on Windows the system's macros of these
// names are removed first (platform/win32/gdi_win32.h), so the names are
// constexpr functions of namespace gdi on either side.
namespace gdi {

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFFu);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFFu);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFFu);
}
// A colour reference with 0x01 in its top byte names a palette index.
constexpr COLORREF PALETTEINDEX(WORD i) {
    return 0x01000000u | i;
}

}  // namespace gdi

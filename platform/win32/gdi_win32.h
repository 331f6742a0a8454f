// The graphics layer on Windows: the system's own declarations, brought into
// namespace gdi under the names that platform/gdi.h declares elsewhere, so the
// painting code is one source for both builds.
//
// Constants and the colour helpers are macros in the system headers. Each
// constant is checked against ours, the macro is removed and the name comes
// back as a constexpr of namespace gdi (the colour helpers from platform/gdi.h,
// which both builds share): `gdi::SRCCOPY` and, after `using namespace gdi;`,
// plain `SRCCOPY` work as on the other side.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstddef>
#include <cstdint>

// Generic-name macros of the system headers that would rename our own
// functions and methods (GCanvas::DrawText and the like).
#undef DrawText
#undef GetObject
#undef CreateFont
#undef TextOut
#undef MessageBox
#undef GetTextMetrics
#undef GetTextFace
#undef CreateFontIndirect
#undef GetTextExtentPoint32
#undef LoadBitmap
#undef LoadImage
#undef CopyFile
#undef DeleteFile
#undef GetCurrentTime
// Segment qualifiers of 16-bit times, defined as nothing: they would erase
// variables and functions named near and far.
#undef near
#undef far

namespace gdi {

// ---- Types and records --------------------------------------------------
using ::BITMAP;
using ::BITMAPINFO;
using ::BITMAPINFOHEADER;
using ::BLENDFUNCTION;
using ::BOOL;
using ::BYTE;
using ::CHAR;
using ::COLORREF;
using ::DIBSECTION;
using ::DWORD;
using ::HANDLE;
using ::HBITMAP;
using ::HBRUSH;
using ::HDC;
using ::HFONT;
using ::HGDIOBJ;
using ::HGLOBAL;
using ::HLOCAL;
using ::HPALETTE;
using ::HPEN;
using ::HRGN;
using ::HWND;
using ::INT;
using ::LOGBRUSH;
using ::LOGFONTA;
using ::LOGPALETTE;
using ::LOGPEN;
using ::LONG;
using ::LPBITMAP;
using ::LPBITMAPINFO;
using ::LPBITMAPINFOHEADER;
using ::LPBYTE;
using ::LPCOLORREF;
using ::LPCSTR;
using ::LPCVOID;
using ::LPDWORD;
using ::LPLOGFONTA;
using ::LPPALETTEENTRY;
using ::LPPOINT;
using ::LPRECT;
using ::LPSIZE;
using ::LPSTR;
using ::LPTEXTMETRICA;
using ::LPVOID;
using ::PALETTEENTRY;
using ::POINT;
using ::RECT;
using ::RGBQUAD;
using ::SHORT;
using ::SIZE;
using ::SIZE_T;
using ::TEXTMETRICA;
using ::UINT;
using ::ULONG;
using ::ULONG_PTR;
using ::USHORT;
using ::WORD;

// ---- Functions ----------------------------------------------------------
using ::AlphaBlend;
using ::BitBlt;
using ::CombineRgn;
using ::CreateBitmap;
using ::CreateBrushIndirect;
using ::CreateCompatibleBitmap;
using ::CreateCompatibleDC;
using ::CreateDIBSection;
using ::CreateFontIndirectA;
using ::CreatePalette;
using ::CreatePen;
using ::CreatePenIndirect;
using ::CreatePolygonRgn;
using ::CreateRectRgn;
using ::CreateRectRgnIndirect;
using ::CreateSolidBrush;
using ::DeleteDC;
using ::DeleteObject;
using ::EqualRgn;
using ::ExtSelectClipRgn;
using ::FillRect;
using ::GdiFlush;
using ::GetBkColor;
using ::GetBkMode;
using ::GetClipBox;
using ::GetClipRgn;
using ::GetCurrentObject;
using ::GetCurrentPositionEx;
using ::GetDC;
using ::GetDeviceCaps;
using ::GetDIBColorTable;
using ::GetDIBits;
using ::GetNearestPaletteIndex;
using ::GetObjectA;
using ::GetObjectType;
using ::GetPaletteEntries;
using ::GetPixel;
using ::GetPolyFillMode;
using ::GetRgnBox;
using ::GetStockObject;
using ::GetStretchBltMode;
using ::GetTextAlign;
using ::GetTextColor;
using ::GetTextExtentPoint32A;
using ::GetTextFaceA;
using ::GetTextMetricsA;
using ::GlobalAlloc;
using ::GlobalFree;
using ::GlobalLock;
using ::GlobalSize;
using ::GlobalUnlock;
using ::IntersectClipRect;
using ::LineTo;
using ::LocalAlloc;
using ::LocalFree;
using ::LocalLock;
using ::LocalSize;
using ::LocalUnlock;
using ::MessageBoxA;
using ::MoveToEx;
using ::OffsetRgn;
using ::PatBlt;
using ::Polygon;
using ::Polyline;
using ::PolyPolygon;
using ::PtInRegion;
using ::RealizePalette;
using ::Rectangle;
using ::ReleaseDC;
using ::SelectClipRgn;
using ::SelectObject;
using ::SelectPalette;
using ::SetBkColor;
using ::SetBkMode;
using ::SetDIBColorTable;
using ::SetDIBits;
using ::SetPixel;
using ::SetPolyFillMode;
using ::SetStretchBltMode;
using ::SetTextAlign;
using ::SetTextColor;
using ::StretchBlt;
using ::StretchDIBits;
using ::TextOutA;

// ---- Colour references (0x00BBGGRR) -------------------------------------
// Defined once for both builds, after this header, in platform/gdi.h.
#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue
#undef PALETTEINDEX

// ---- Constants: ours, checked against the system's ---------------------
// Every value of the table must equal the system's own macro; the macro is
// then removed and the name comes back as a constexpr of namespace gdi. A
// name missing from the #undef list below breaks its declaration, so the
// list cannot silently fall behind the table.
#define GDI_CONSTANT(type, name, value) \
    static_assert(static_cast<type>(name) == static_cast<type>(value), #name " differs from the system's value")
#include "platform/gdi_constants.h"
#undef GDI_CONSTANT

#undef FALSE
#undef TRUE
#undef CLR_INVALID
#undef LF_FACESIZE
#undef WHITE_BRUSH
#undef LTGRAY_BRUSH
#undef GRAY_BRUSH
#undef DKGRAY_BRUSH
#undef BLACK_BRUSH
#undef NULL_BRUSH
#undef HOLLOW_BRUSH
#undef WHITE_PEN
#undef BLACK_PEN
#undef NULL_PEN
#undef OEM_FIXED_FONT
#undef ANSI_FIXED_FONT
#undef ANSI_VAR_FONT
#undef SYSTEM_FONT
#undef DEVICE_DEFAULT_FONT
#undef DEFAULT_PALETTE
#undef SYSTEM_FIXED_FONT
#undef DEFAULT_GUI_FONT
#undef OBJ_PEN
#undef OBJ_BRUSH
#undef OBJ_DC
#undef OBJ_PAL
#undef OBJ_FONT
#undef OBJ_BITMAP
#undef OBJ_REGION
#undef OBJ_MEMDC
#undef PS_SOLID
#undef PS_DASH
#undef PS_DOT
#undef PS_DASHDOT
#undef PS_DASHDOTDOT
#undef PS_NULL
#undef PS_INSIDEFRAME
#undef BS_SOLID
#undef BS_NULL
#undef BS_HOLLOW
#undef TRANSPARENT
#undef OPAQUE
#undef ALTERNATE
#undef WINDING
#undef RGN_AND
#undef RGN_OR
#undef RGN_XOR
#undef RGN_DIFF
#undef RGN_COPY
#undef ERROR
#undef NULLREGION
#undef SIMPLEREGION
#undef COMPLEXREGION
#undef SRCCOPY
#undef SRCPAINT
#undef SRCAND
#undef SRCINVERT
#undef SRCERASE
#undef NOTSRCCOPY
#undef NOTSRCERASE
#undef MERGECOPY
#undef MERGEPAINT
#undef PATPAINT
#undef PATINVERT
#undef PATCOPY
#undef DSTINVERT
#undef BLACKNESS
#undef WHITENESS
#undef BLACKONWHITE
#undef WHITEONBLACK
#undef COLORONCOLOR
#undef HALFTONE
#undef STRETCH_ANDSCANS
#undef STRETCH_ORSCANS
#undef STRETCH_DELETESCANS
#undef STRETCH_HALFTONE
#undef DIB_RGB_COLORS
#undef DIB_PAL_COLORS
#undef BI_RGB
#undef BI_BITFIELDS
#undef AC_SRC_OVER
#undef AC_SRC_ALPHA
#undef TA_NOUPDATECP
#undef TA_UPDATECP
#undef TA_LEFT
#undef TA_RIGHT
#undef TA_CENTER
#undef TA_TOP
#undef TA_BOTTOM
#undef TA_BASELINE
#undef GDI_ERROR
#undef HORZRES
#undef VERTRES
#undef BITSPIXEL
#undef PLANES
#undef NUMCOLORS
#undef RASTERCAPS
#undef LOGPIXELSX
#undef LOGPIXELSY
#undef SIZEPALETTE
#undef RC_PALETTE
#undef RC_BITBLT
#undef RC_STRETCHDIB
#undef RC_DI_BITMAP
#undef FW_DONTCARE
#undef FW_THIN
#undef FW_EXTRALIGHT
#undef FW_LIGHT
#undef FW_NORMAL
#undef FW_MEDIUM
#undef FW_SEMIBOLD
#undef FW_BOLD
#undef FW_EXTRABOLD
#undef FW_HEAVY
#undef ANSI_CHARSET
#undef DEFAULT_CHARSET
#undef SYMBOL_CHARSET
#undef OEM_CHARSET
#undef OUT_DEFAULT_PRECIS
#undef OUT_TT_PRECIS
#undef CLIP_DEFAULT_PRECIS
#undef DEFAULT_QUALITY
#undef DRAFT_QUALITY
#undef PROOF_QUALITY
#undef NONANTIALIASED_QUALITY
#undef ANTIALIASED_QUALITY
#undef DEFAULT_PITCH
#undef FIXED_PITCH
#undef VARIABLE_PITCH
#undef FF_DONTCARE
#undef FF_ROMAN
#undef FF_SWISS
#undef FF_MODERN
#undef FF_SCRIPT
#undef FF_DECORATIVE
#undef PC_RESERVED
#undef PC_EXPLICIT
#undef PC_NOCOLLAPSE
#undef GMEM_FIXED
#undef GMEM_MOVEABLE
#undef GMEM_ZEROINIT
#undef GHND
#undef GPTR
#undef LMEM_FIXED
#undef LMEM_MOVEABLE
#undef LMEM_ZEROINIT
#undef LHND
#undef LPTR
#undef MB_OK
#undef MB_OKCANCEL
#undef MB_YESNO
#undef MB_ICONHAND
#undef MB_ICONERROR
#undef MB_ICONSTOP
#undef MB_ICONQUESTION
#undef MB_ICONEXCLAMATION
#undef MB_ICONWARNING
#undef MB_ICONINFORMATION
#undef MB_ICONASTERISK
#undef MB_TASKMODAL
#undef IDOK
#undef IDCANCEL

#define GDI_CONSTANT(type, name, value) constexpr type name = value
#include "platform/gdi_constants.h"
#undef GDI_CONSTANT

}  // namespace gdi

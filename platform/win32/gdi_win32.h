// The graphics layer on Windows: the system's own declarations, brought into
// namespace gdi under the names that platform/gdi.h declares elsewhere, so the
// painting code is one source for both builds.
//
// Constants and the colour helpers are macros in the system headers. Each is
// read into a constant of its own, the macro is removed and the name comes
// back as a constexpr of namespace gdi: `gdi::SRCCOPY` and, after
// `using namespace gdi;`, plain `SRCCOPY` work as on the other side.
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
#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue
#undef PALETTEINDEX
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
constexpr COLORREF PALETTEINDEX(WORD i) {
    return 0x01000000u | i;
}

// ---- Constants: the system's values, re-bound ---------------------------
namespace system_value {
constexpr BOOL FALSE_ = FALSE;
constexpr BOOL TRUE_ = TRUE;
constexpr COLORREF CLR_INVALID_ = CLR_INVALID;
constexpr int LF_FACESIZE_ = LF_FACESIZE;
constexpr int WHITE_BRUSH_ = WHITE_BRUSH;
constexpr int LTGRAY_BRUSH_ = LTGRAY_BRUSH;
constexpr int GRAY_BRUSH_ = GRAY_BRUSH;
constexpr int DKGRAY_BRUSH_ = DKGRAY_BRUSH;
constexpr int BLACK_BRUSH_ = BLACK_BRUSH;
constexpr int NULL_BRUSH_ = NULL_BRUSH;
constexpr int HOLLOW_BRUSH_ = HOLLOW_BRUSH;
constexpr int WHITE_PEN_ = WHITE_PEN;
constexpr int BLACK_PEN_ = BLACK_PEN;
constexpr int NULL_PEN_ = NULL_PEN;
constexpr int OEM_FIXED_FONT_ = OEM_FIXED_FONT;
constexpr int ANSI_FIXED_FONT_ = ANSI_FIXED_FONT;
constexpr int ANSI_VAR_FONT_ = ANSI_VAR_FONT;
constexpr int SYSTEM_FONT_ = SYSTEM_FONT;
constexpr int DEVICE_DEFAULT_FONT_ = DEVICE_DEFAULT_FONT;
constexpr int DEFAULT_PALETTE_ = DEFAULT_PALETTE;
constexpr int SYSTEM_FIXED_FONT_ = SYSTEM_FIXED_FONT;
constexpr int DEFAULT_GUI_FONT_ = DEFAULT_GUI_FONT;
constexpr UINT OBJ_PEN_ = OBJ_PEN;
constexpr UINT OBJ_BRUSH_ = OBJ_BRUSH;
constexpr UINT OBJ_DC_ = OBJ_DC;
constexpr UINT OBJ_PAL_ = OBJ_PAL;
constexpr UINT OBJ_FONT_ = OBJ_FONT;
constexpr UINT OBJ_BITMAP_ = OBJ_BITMAP;
constexpr UINT OBJ_REGION_ = OBJ_REGION;
constexpr UINT OBJ_MEMDC_ = OBJ_MEMDC;
constexpr int PS_SOLID_ = PS_SOLID;
constexpr int PS_DASH_ = PS_DASH;
constexpr int PS_DOT_ = PS_DOT;
constexpr int PS_DASHDOT_ = PS_DASHDOT;
constexpr int PS_DASHDOTDOT_ = PS_DASHDOTDOT;
constexpr int PS_NULL_ = PS_NULL;
constexpr int PS_INSIDEFRAME_ = PS_INSIDEFRAME;
constexpr UINT BS_SOLID_ = BS_SOLID;
constexpr UINT BS_NULL_ = BS_NULL;
constexpr UINT BS_HOLLOW_ = BS_HOLLOW;
constexpr int TRANSPARENT_ = TRANSPARENT;
constexpr int OPAQUE_ = OPAQUE;
constexpr int ALTERNATE_ = ALTERNATE;
constexpr int WINDING_ = WINDING;
constexpr int RGN_AND_ = RGN_AND;
constexpr int RGN_OR_ = RGN_OR;
constexpr int RGN_XOR_ = RGN_XOR;
constexpr int RGN_DIFF_ = RGN_DIFF;
constexpr int RGN_COPY_ = RGN_COPY;
constexpr int ERROR_ = ERROR;
constexpr int NULLREGION_ = NULLREGION;
constexpr int SIMPLEREGION_ = SIMPLEREGION;
constexpr int COMPLEXREGION_ = COMPLEXREGION;
constexpr DWORD SRCCOPY_ = SRCCOPY;
constexpr DWORD PATCOPY_ = PATCOPY;
constexpr DWORD DSTINVERT_ = DSTINVERT;
constexpr DWORD BLACKNESS_ = BLACKNESS;
constexpr DWORD WHITENESS_ = WHITENESS;
constexpr DWORD SRCPAINT_ = SRCPAINT;
constexpr DWORD SRCAND_ = SRCAND;
constexpr DWORD SRCINVERT_ = SRCINVERT;
constexpr DWORD SRCERASE_ = SRCERASE;
constexpr DWORD NOTSRCCOPY_ = NOTSRCCOPY;
constexpr DWORD NOTSRCERASE_ = NOTSRCERASE;
constexpr DWORD MERGECOPY_ = MERGECOPY;
constexpr DWORD MERGEPAINT_ = MERGEPAINT;
constexpr DWORD PATPAINT_ = PATPAINT;
constexpr DWORD PATINVERT_ = PATINVERT;
constexpr int BLACKONWHITE_ = BLACKONWHITE;
constexpr int WHITEONBLACK_ = WHITEONBLACK;
constexpr int COLORONCOLOR_ = COLORONCOLOR;
constexpr int HALFTONE_ = HALFTONE;
constexpr int STRETCH_ANDSCANS_ = STRETCH_ANDSCANS;
constexpr int STRETCH_ORSCANS_ = STRETCH_ORSCANS;
constexpr int STRETCH_DELETESCANS_ = STRETCH_DELETESCANS;
constexpr int STRETCH_HALFTONE_ = STRETCH_HALFTONE;
constexpr UINT DIB_RGB_COLORS_ = DIB_RGB_COLORS;
constexpr UINT DIB_PAL_COLORS_ = DIB_PAL_COLORS;
constexpr DWORD BI_RGB_ = BI_RGB;
constexpr DWORD BI_BITFIELDS_ = BI_BITFIELDS;
constexpr BYTE AC_SRC_OVER_ = AC_SRC_OVER;
constexpr BYTE AC_SRC_ALPHA_ = AC_SRC_ALPHA;
constexpr UINT TA_NOUPDATECP_ = TA_NOUPDATECP;
constexpr UINT TA_UPDATECP_ = TA_UPDATECP;
constexpr UINT TA_LEFT_ = TA_LEFT;
constexpr UINT TA_RIGHT_ = TA_RIGHT;
constexpr UINT TA_CENTER_ = TA_CENTER;
constexpr UINT TA_TOP_ = TA_TOP;
constexpr UINT TA_BOTTOM_ = TA_BOTTOM;
constexpr UINT TA_BASELINE_ = TA_BASELINE;
constexpr UINT GDI_ERROR_ = GDI_ERROR;
constexpr int HORZRES_ = HORZRES;
constexpr int VERTRES_ = VERTRES;
constexpr int BITSPIXEL_ = BITSPIXEL;
constexpr int PLANES_ = PLANES;
constexpr int NUMCOLORS_ = NUMCOLORS;
constexpr int RASTERCAPS_ = RASTERCAPS;
constexpr int LOGPIXELSX_ = LOGPIXELSX;
constexpr int LOGPIXELSY_ = LOGPIXELSY;
constexpr int SIZEPALETTE_ = SIZEPALETTE;
constexpr int RC_PALETTE_ = RC_PALETTE;
constexpr int RC_BITBLT_ = RC_BITBLT;
constexpr int RC_STRETCHDIB_ = RC_STRETCHDIB;
constexpr int RC_DI_BITMAP_ = RC_DI_BITMAP;
constexpr LONG FW_DONTCARE_ = FW_DONTCARE;
constexpr LONG FW_THIN_ = FW_THIN;
constexpr LONG FW_EXTRALIGHT_ = FW_EXTRALIGHT;
constexpr LONG FW_LIGHT_ = FW_LIGHT;
constexpr LONG FW_NORMAL_ = FW_NORMAL;
constexpr LONG FW_MEDIUM_ = FW_MEDIUM;
constexpr LONG FW_SEMIBOLD_ = FW_SEMIBOLD;
constexpr LONG FW_BOLD_ = FW_BOLD;
constexpr LONG FW_EXTRABOLD_ = FW_EXTRABOLD;
constexpr LONG FW_HEAVY_ = FW_HEAVY;
constexpr BYTE ANSI_CHARSET_ = ANSI_CHARSET;
constexpr BYTE DEFAULT_CHARSET_ = DEFAULT_CHARSET;
constexpr BYTE SYMBOL_CHARSET_ = SYMBOL_CHARSET;
constexpr BYTE OEM_CHARSET_ = OEM_CHARSET;
constexpr BYTE OUT_DEFAULT_PRECIS_ = OUT_DEFAULT_PRECIS;
constexpr BYTE OUT_TT_PRECIS_ = OUT_TT_PRECIS;
constexpr BYTE CLIP_DEFAULT_PRECIS_ = CLIP_DEFAULT_PRECIS;
constexpr BYTE DEFAULT_QUALITY_ = DEFAULT_QUALITY;
constexpr BYTE DRAFT_QUALITY_ = DRAFT_QUALITY;
constexpr BYTE PROOF_QUALITY_ = PROOF_QUALITY;
constexpr BYTE NONANTIALIASED_QUALITY_ = NONANTIALIASED_QUALITY;
constexpr BYTE ANTIALIASED_QUALITY_ = ANTIALIASED_QUALITY;
constexpr BYTE DEFAULT_PITCH_ = DEFAULT_PITCH;
constexpr BYTE FIXED_PITCH_ = FIXED_PITCH;
constexpr BYTE VARIABLE_PITCH_ = VARIABLE_PITCH;
constexpr BYTE FF_DONTCARE_ = FF_DONTCARE;
constexpr BYTE FF_ROMAN_ = FF_ROMAN;
constexpr BYTE FF_SWISS_ = FF_SWISS;
constexpr BYTE FF_MODERN_ = FF_MODERN;
constexpr BYTE FF_SCRIPT_ = FF_SCRIPT;
constexpr BYTE FF_DECORATIVE_ = FF_DECORATIVE;
constexpr BYTE PC_RESERVED_ = PC_RESERVED;
constexpr BYTE PC_EXPLICIT_ = PC_EXPLICIT;
constexpr BYTE PC_NOCOLLAPSE_ = PC_NOCOLLAPSE;
constexpr UINT GMEM_FIXED_ = GMEM_FIXED;
constexpr UINT GMEM_MOVEABLE_ = GMEM_MOVEABLE;
constexpr UINT GMEM_ZEROINIT_ = GMEM_ZEROINIT;
constexpr UINT GHND_ = GHND;
constexpr UINT GPTR_ = GPTR;
constexpr UINT LMEM_FIXED_ = LMEM_FIXED;
constexpr UINT LMEM_MOVEABLE_ = LMEM_MOVEABLE;
constexpr UINT LMEM_ZEROINIT_ = LMEM_ZEROINIT;
constexpr UINT LHND_ = LHND;
constexpr UINT LPTR_ = LPTR;
constexpr UINT MB_OK_ = MB_OK;
constexpr UINT MB_OKCANCEL_ = MB_OKCANCEL;
constexpr UINT MB_YESNO_ = MB_YESNO;
constexpr UINT MB_ICONHAND_ = MB_ICONHAND;
constexpr UINT MB_ICONERROR_ = MB_ICONERROR;
constexpr UINT MB_ICONSTOP_ = MB_ICONSTOP;
constexpr UINT MB_ICONQUESTION_ = MB_ICONQUESTION;
constexpr UINT MB_ICONEXCLAMATION_ = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONWARNING_ = MB_ICONWARNING;
constexpr UINT MB_ICONINFORMATION_ = MB_ICONINFORMATION;
constexpr UINT MB_ICONASTERISK_ = MB_ICONASTERISK;
constexpr UINT MB_TASKMODAL_ = MB_TASKMODAL;
constexpr int IDOK_ = IDOK;
constexpr int IDCANCEL_ = IDCANCEL;
}  // namespace system_value

#undef FALSE
constexpr BOOL FALSE = system_value::FALSE_;
#undef TRUE
constexpr BOOL TRUE = system_value::TRUE_;
#undef CLR_INVALID
constexpr COLORREF CLR_INVALID = system_value::CLR_INVALID_;
#undef LF_FACESIZE
constexpr int LF_FACESIZE = system_value::LF_FACESIZE_;
#undef WHITE_BRUSH
constexpr int WHITE_BRUSH = system_value::WHITE_BRUSH_;
#undef LTGRAY_BRUSH
constexpr int LTGRAY_BRUSH = system_value::LTGRAY_BRUSH_;
#undef GRAY_BRUSH
constexpr int GRAY_BRUSH = system_value::GRAY_BRUSH_;
#undef DKGRAY_BRUSH
constexpr int DKGRAY_BRUSH = system_value::DKGRAY_BRUSH_;
#undef BLACK_BRUSH
constexpr int BLACK_BRUSH = system_value::BLACK_BRUSH_;
#undef NULL_BRUSH
constexpr int NULL_BRUSH = system_value::NULL_BRUSH_;
#undef HOLLOW_BRUSH
constexpr int HOLLOW_BRUSH = system_value::HOLLOW_BRUSH_;
#undef WHITE_PEN
constexpr int WHITE_PEN = system_value::WHITE_PEN_;
#undef BLACK_PEN
constexpr int BLACK_PEN = system_value::BLACK_PEN_;
#undef NULL_PEN
constexpr int NULL_PEN = system_value::NULL_PEN_;
#undef OEM_FIXED_FONT
constexpr int OEM_FIXED_FONT = system_value::OEM_FIXED_FONT_;
#undef ANSI_FIXED_FONT
constexpr int ANSI_FIXED_FONT = system_value::ANSI_FIXED_FONT_;
#undef ANSI_VAR_FONT
constexpr int ANSI_VAR_FONT = system_value::ANSI_VAR_FONT_;
#undef SYSTEM_FONT
constexpr int SYSTEM_FONT = system_value::SYSTEM_FONT_;
#undef DEVICE_DEFAULT_FONT
constexpr int DEVICE_DEFAULT_FONT = system_value::DEVICE_DEFAULT_FONT_;
#undef DEFAULT_PALETTE
constexpr int DEFAULT_PALETTE = system_value::DEFAULT_PALETTE_;
#undef SYSTEM_FIXED_FONT
constexpr int SYSTEM_FIXED_FONT = system_value::SYSTEM_FIXED_FONT_;
#undef DEFAULT_GUI_FONT
constexpr int DEFAULT_GUI_FONT = system_value::DEFAULT_GUI_FONT_;
#undef OBJ_PEN
constexpr UINT OBJ_PEN = system_value::OBJ_PEN_;
#undef OBJ_BRUSH
constexpr UINT OBJ_BRUSH = system_value::OBJ_BRUSH_;
#undef OBJ_DC
constexpr UINT OBJ_DC = system_value::OBJ_DC_;
#undef OBJ_PAL
constexpr UINT OBJ_PAL = system_value::OBJ_PAL_;
#undef OBJ_FONT
constexpr UINT OBJ_FONT = system_value::OBJ_FONT_;
#undef OBJ_BITMAP
constexpr UINT OBJ_BITMAP = system_value::OBJ_BITMAP_;
#undef OBJ_REGION
constexpr UINT OBJ_REGION = system_value::OBJ_REGION_;
#undef OBJ_MEMDC
constexpr UINT OBJ_MEMDC = system_value::OBJ_MEMDC_;
#undef PS_SOLID
constexpr int PS_SOLID = system_value::PS_SOLID_;
#undef PS_DASH
constexpr int PS_DASH = system_value::PS_DASH_;
#undef PS_DOT
constexpr int PS_DOT = system_value::PS_DOT_;
#undef PS_DASHDOT
constexpr int PS_DASHDOT = system_value::PS_DASHDOT_;
#undef PS_DASHDOTDOT
constexpr int PS_DASHDOTDOT = system_value::PS_DASHDOTDOT_;
#undef PS_NULL
constexpr int PS_NULL = system_value::PS_NULL_;
#undef PS_INSIDEFRAME
constexpr int PS_INSIDEFRAME = system_value::PS_INSIDEFRAME_;
#undef BS_SOLID
constexpr UINT BS_SOLID = system_value::BS_SOLID_;
#undef BS_NULL
constexpr UINT BS_NULL = system_value::BS_NULL_;
#undef BS_HOLLOW
constexpr UINT BS_HOLLOW = system_value::BS_HOLLOW_;
#undef TRANSPARENT
constexpr int TRANSPARENT = system_value::TRANSPARENT_;
#undef OPAQUE
constexpr int OPAQUE = system_value::OPAQUE_;
#undef ALTERNATE
constexpr int ALTERNATE = system_value::ALTERNATE_;
#undef WINDING
constexpr int WINDING = system_value::WINDING_;
#undef RGN_AND
constexpr int RGN_AND = system_value::RGN_AND_;
#undef RGN_OR
constexpr int RGN_OR = system_value::RGN_OR_;
#undef RGN_XOR
constexpr int RGN_XOR = system_value::RGN_XOR_;
#undef RGN_DIFF
constexpr int RGN_DIFF = system_value::RGN_DIFF_;
#undef RGN_COPY
constexpr int RGN_COPY = system_value::RGN_COPY_;
#undef ERROR
constexpr int ERROR = system_value::ERROR_;
#undef NULLREGION
constexpr int NULLREGION = system_value::NULLREGION_;
#undef SIMPLEREGION
constexpr int SIMPLEREGION = system_value::SIMPLEREGION_;
#undef COMPLEXREGION
constexpr int COMPLEXREGION = system_value::COMPLEXREGION_;
#undef SRCCOPY
constexpr DWORD SRCCOPY = system_value::SRCCOPY_;
#undef PATCOPY
constexpr DWORD PATCOPY = system_value::PATCOPY_;
#undef DSTINVERT
constexpr DWORD DSTINVERT = system_value::DSTINVERT_;
#undef BLACKNESS
constexpr DWORD BLACKNESS = system_value::BLACKNESS_;
#undef WHITENESS
constexpr DWORD WHITENESS = system_value::WHITENESS_;
#undef SRCPAINT
constexpr DWORD SRCPAINT = system_value::SRCPAINT_;
#undef SRCAND
constexpr DWORD SRCAND = system_value::SRCAND_;
#undef SRCINVERT
constexpr DWORD SRCINVERT = system_value::SRCINVERT_;
#undef SRCERASE
constexpr DWORD SRCERASE = system_value::SRCERASE_;
#undef NOTSRCCOPY
constexpr DWORD NOTSRCCOPY = system_value::NOTSRCCOPY_;
#undef NOTSRCERASE
constexpr DWORD NOTSRCERASE = system_value::NOTSRCERASE_;
#undef MERGECOPY
constexpr DWORD MERGECOPY = system_value::MERGECOPY_;
#undef MERGEPAINT
constexpr DWORD MERGEPAINT = system_value::MERGEPAINT_;
#undef PATPAINT
constexpr DWORD PATPAINT = system_value::PATPAINT_;
#undef PATINVERT
constexpr DWORD PATINVERT = system_value::PATINVERT_;
#undef BLACKONWHITE
constexpr int BLACKONWHITE = system_value::BLACKONWHITE_;
#undef WHITEONBLACK
constexpr int WHITEONBLACK = system_value::WHITEONBLACK_;
#undef COLORONCOLOR
constexpr int COLORONCOLOR = system_value::COLORONCOLOR_;
#undef HALFTONE
constexpr int HALFTONE = system_value::HALFTONE_;
#undef STRETCH_ANDSCANS
constexpr int STRETCH_ANDSCANS = system_value::STRETCH_ANDSCANS_;
#undef STRETCH_ORSCANS
constexpr int STRETCH_ORSCANS = system_value::STRETCH_ORSCANS_;
#undef STRETCH_DELETESCANS
constexpr int STRETCH_DELETESCANS = system_value::STRETCH_DELETESCANS_;
#undef STRETCH_HALFTONE
constexpr int STRETCH_HALFTONE = system_value::STRETCH_HALFTONE_;
#undef DIB_RGB_COLORS
constexpr UINT DIB_RGB_COLORS = system_value::DIB_RGB_COLORS_;
#undef DIB_PAL_COLORS
constexpr UINT DIB_PAL_COLORS = system_value::DIB_PAL_COLORS_;
#undef BI_RGB
constexpr DWORD BI_RGB = system_value::BI_RGB_;
#undef BI_BITFIELDS
constexpr DWORD BI_BITFIELDS = system_value::BI_BITFIELDS_;
#undef AC_SRC_OVER
constexpr BYTE AC_SRC_OVER = system_value::AC_SRC_OVER_;
#undef AC_SRC_ALPHA
constexpr BYTE AC_SRC_ALPHA = system_value::AC_SRC_ALPHA_;
#undef TA_NOUPDATECP
constexpr UINT TA_NOUPDATECP = system_value::TA_NOUPDATECP_;
#undef TA_UPDATECP
constexpr UINT TA_UPDATECP = system_value::TA_UPDATECP_;
#undef TA_LEFT
constexpr UINT TA_LEFT = system_value::TA_LEFT_;
#undef TA_RIGHT
constexpr UINT TA_RIGHT = system_value::TA_RIGHT_;
#undef TA_CENTER
constexpr UINT TA_CENTER = system_value::TA_CENTER_;
#undef TA_TOP
constexpr UINT TA_TOP = system_value::TA_TOP_;
#undef TA_BOTTOM
constexpr UINT TA_BOTTOM = system_value::TA_BOTTOM_;
#undef TA_BASELINE
constexpr UINT TA_BASELINE = system_value::TA_BASELINE_;
#undef GDI_ERROR
constexpr UINT GDI_ERROR = system_value::GDI_ERROR_;
#undef HORZRES
constexpr int HORZRES = system_value::HORZRES_;
#undef VERTRES
constexpr int VERTRES = system_value::VERTRES_;
#undef BITSPIXEL
constexpr int BITSPIXEL = system_value::BITSPIXEL_;
#undef PLANES
constexpr int PLANES = system_value::PLANES_;
#undef NUMCOLORS
constexpr int NUMCOLORS = system_value::NUMCOLORS_;
#undef RASTERCAPS
constexpr int RASTERCAPS = system_value::RASTERCAPS_;
#undef LOGPIXELSX
constexpr int LOGPIXELSX = system_value::LOGPIXELSX_;
#undef LOGPIXELSY
constexpr int LOGPIXELSY = system_value::LOGPIXELSY_;
#undef SIZEPALETTE
constexpr int SIZEPALETTE = system_value::SIZEPALETTE_;
#undef RC_PALETTE
constexpr int RC_PALETTE = system_value::RC_PALETTE_;
#undef RC_BITBLT
constexpr int RC_BITBLT = system_value::RC_BITBLT_;
#undef RC_STRETCHDIB
constexpr int RC_STRETCHDIB = system_value::RC_STRETCHDIB_;
#undef RC_DI_BITMAP
constexpr int RC_DI_BITMAP = system_value::RC_DI_BITMAP_;
#undef FW_DONTCARE
constexpr LONG FW_DONTCARE = system_value::FW_DONTCARE_;
#undef FW_THIN
constexpr LONG FW_THIN = system_value::FW_THIN_;
#undef FW_EXTRALIGHT
constexpr LONG FW_EXTRALIGHT = system_value::FW_EXTRALIGHT_;
#undef FW_LIGHT
constexpr LONG FW_LIGHT = system_value::FW_LIGHT_;
#undef FW_NORMAL
constexpr LONG FW_NORMAL = system_value::FW_NORMAL_;
#undef FW_MEDIUM
constexpr LONG FW_MEDIUM = system_value::FW_MEDIUM_;
#undef FW_SEMIBOLD
constexpr LONG FW_SEMIBOLD = system_value::FW_SEMIBOLD_;
#undef FW_BOLD
constexpr LONG FW_BOLD = system_value::FW_BOLD_;
#undef FW_EXTRABOLD
constexpr LONG FW_EXTRABOLD = system_value::FW_EXTRABOLD_;
#undef FW_HEAVY
constexpr LONG FW_HEAVY = system_value::FW_HEAVY_;
#undef ANSI_CHARSET
constexpr BYTE ANSI_CHARSET = system_value::ANSI_CHARSET_;
#undef DEFAULT_CHARSET
constexpr BYTE DEFAULT_CHARSET = system_value::DEFAULT_CHARSET_;
#undef SYMBOL_CHARSET
constexpr BYTE SYMBOL_CHARSET = system_value::SYMBOL_CHARSET_;
#undef OEM_CHARSET
constexpr BYTE OEM_CHARSET = system_value::OEM_CHARSET_;
#undef OUT_DEFAULT_PRECIS
constexpr BYTE OUT_DEFAULT_PRECIS = system_value::OUT_DEFAULT_PRECIS_;
#undef OUT_TT_PRECIS
constexpr BYTE OUT_TT_PRECIS = system_value::OUT_TT_PRECIS_;
#undef CLIP_DEFAULT_PRECIS
constexpr BYTE CLIP_DEFAULT_PRECIS = system_value::CLIP_DEFAULT_PRECIS_;
#undef DEFAULT_QUALITY
constexpr BYTE DEFAULT_QUALITY = system_value::DEFAULT_QUALITY_;
#undef DRAFT_QUALITY
constexpr BYTE DRAFT_QUALITY = system_value::DRAFT_QUALITY_;
#undef PROOF_QUALITY
constexpr BYTE PROOF_QUALITY = system_value::PROOF_QUALITY_;
#undef NONANTIALIASED_QUALITY
constexpr BYTE NONANTIALIASED_QUALITY = system_value::NONANTIALIASED_QUALITY_;
#undef ANTIALIASED_QUALITY
constexpr BYTE ANTIALIASED_QUALITY = system_value::ANTIALIASED_QUALITY_;
#undef DEFAULT_PITCH
constexpr BYTE DEFAULT_PITCH = system_value::DEFAULT_PITCH_;
#undef FIXED_PITCH
constexpr BYTE FIXED_PITCH = system_value::FIXED_PITCH_;
#undef VARIABLE_PITCH
constexpr BYTE VARIABLE_PITCH = system_value::VARIABLE_PITCH_;
#undef FF_DONTCARE
constexpr BYTE FF_DONTCARE = system_value::FF_DONTCARE_;
#undef FF_ROMAN
constexpr BYTE FF_ROMAN = system_value::FF_ROMAN_;
#undef FF_SWISS
constexpr BYTE FF_SWISS = system_value::FF_SWISS_;
#undef FF_MODERN
constexpr BYTE FF_MODERN = system_value::FF_MODERN_;
#undef FF_SCRIPT
constexpr BYTE FF_SCRIPT = system_value::FF_SCRIPT_;
#undef FF_DECORATIVE
constexpr BYTE FF_DECORATIVE = system_value::FF_DECORATIVE_;
#undef PC_RESERVED
constexpr BYTE PC_RESERVED = system_value::PC_RESERVED_;
#undef PC_EXPLICIT
constexpr BYTE PC_EXPLICIT = system_value::PC_EXPLICIT_;
#undef PC_NOCOLLAPSE
constexpr BYTE PC_NOCOLLAPSE = system_value::PC_NOCOLLAPSE_;
#undef GMEM_FIXED
constexpr UINT GMEM_FIXED = system_value::GMEM_FIXED_;
#undef GMEM_MOVEABLE
constexpr UINT GMEM_MOVEABLE = system_value::GMEM_MOVEABLE_;
#undef GMEM_ZEROINIT
constexpr UINT GMEM_ZEROINIT = system_value::GMEM_ZEROINIT_;
#undef GHND
constexpr UINT GHND = system_value::GHND_;
#undef GPTR
constexpr UINT GPTR = system_value::GPTR_;
#undef LMEM_FIXED
constexpr UINT LMEM_FIXED = system_value::LMEM_FIXED_;
#undef LMEM_MOVEABLE
constexpr UINT LMEM_MOVEABLE = system_value::LMEM_MOVEABLE_;
#undef LMEM_ZEROINIT
constexpr UINT LMEM_ZEROINIT = system_value::LMEM_ZEROINIT_;
#undef LHND
constexpr UINT LHND = system_value::LHND_;
#undef LPTR
constexpr UINT LPTR = system_value::LPTR_;
#undef MB_OK
constexpr UINT MB_OK = system_value::MB_OK_;
#undef MB_OKCANCEL
constexpr UINT MB_OKCANCEL = system_value::MB_OKCANCEL_;
#undef MB_YESNO
constexpr UINT MB_YESNO = system_value::MB_YESNO_;
#undef MB_ICONHAND
constexpr UINT MB_ICONHAND = system_value::MB_ICONHAND_;
#undef MB_ICONERROR
constexpr UINT MB_ICONERROR = system_value::MB_ICONERROR_;
#undef MB_ICONSTOP
constexpr UINT MB_ICONSTOP = system_value::MB_ICONSTOP_;
#undef MB_ICONQUESTION
constexpr UINT MB_ICONQUESTION = system_value::MB_ICONQUESTION_;
#undef MB_ICONEXCLAMATION
constexpr UINT MB_ICONEXCLAMATION = system_value::MB_ICONEXCLAMATION_;
#undef MB_ICONWARNING
constexpr UINT MB_ICONWARNING = system_value::MB_ICONWARNING_;
#undef MB_ICONINFORMATION
constexpr UINT MB_ICONINFORMATION = system_value::MB_ICONINFORMATION_;
#undef MB_ICONASTERISK
constexpr UINT MB_ICONASTERISK = system_value::MB_ICONASTERISK_;
#undef MB_TASKMODAL
constexpr UINT MB_TASKMODAL = system_value::MB_TASKMODAL_;
#undef IDOK
constexpr int IDOK = system_value::IDOK_;
#undef IDCANCEL
constexpr int IDCANCEL = system_value::IDCANCEL_;

}  // namespace gdi

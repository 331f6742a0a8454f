/*
 * isolith: contour polygons, isolines and contour maps from a rectangular grid.
 *
 * Every function works on the library's single working object, created with
 * ContourCreate and destroyed with ContourDelete. Results are 0 for success and
 * -1 for a missing object or a refused request unless stated otherwise; every
 * result is copied into the caller's variables and arrays.
 *
 * Threads: any function may be called from any thread at any time. Calls are
 * serialised: each holds the library's lock until it returns, so a call made
 * while another thread's call runs waits for it, and no call ever sees a
 * half-done change of another. One map at a time per process: the working
 * object and its canvas are shared by every thread, so threads that draw
 * different maps take turns with whole maps (create, draw, write, delete),
 * not with single calls.
 */
#ifndef ISOLITH_H
#define ISOLITH_H

#if defined(_WIN32) && !defined(_WIN64)
#define ISOLITH_CALL __stdcall
#else
#define ISOLITH_CALL
#endif

#if defined(ISOLITH_BUILDING) && defined(__GNUC__) && !defined(_WIN32)
#define ISOLITH_API __attribute__((visibility("default")))
#else
#define ISOLITH_API
#endif

/* Colour references are 0x00BBGGRR. */
typedef unsigned int IsolithColor;

#ifdef __cplusplus
extern "C" {
#endif

/* Working object */
ISOLITH_API int ISOLITH_CALL ContourCreate(void);
ISOLITH_API int ISOLITH_CALL ContourDelete(void);

/* Grid: z holds nx * ny values, X index fastest; valid holds one flag per node (positive: data). */
ISOLITH_API int ISOLITH_CALL ContourSetGrid(int nx, int ny, const double* x, const double* y, const double* z);
ISOLITH_API int ISOLITH_CALL ContourSetGridEx(int nx, int ny, const double* x, const double* y, const double* z,
                                              const int* valid);
ISOLITH_API int ISOLITH_CALL ContourGridGetMinMax(double* minimum, double* maximum);

/* Calculation and results */
ISOLITH_API int ISOLITH_CALL ContourCalculateContours(int count, const double* levels);
ISOLITH_API int ISOLITH_CALL ContourPolygonsGetContoursCount(void);
ISOLITH_API int ISOLITH_CALL ContourPolygonsGetPolylinesCount(void);
ISOLITH_API int ISOLITH_CALL ContourPolygonsGetLineParameter(int index, int* count, double* level);
ISOLITH_API int ISOLITH_CALL ContourPolygonsGetPolylineParameter(int index, int* count, double* level);
ISOLITH_API int ISOLITH_CALL ContourPolygonsGetContourVertices(int index, int* count, double* x, double* y);
ISOLITH_API int ISOLITH_CALL ContourPolygonsGetPolylineVertices(int index, int* count, double* x, double* y);
ISOLITH_API int ISOLITH_CALL ContourPolygonsGetLineColorIndex(int index);

/* Canvas surface and mapping. hdc is a device context handle of the platform. */
ISOLITH_API int ISOLITH_CALL ContourCanvasCreate(void);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetHDC(void* hdc);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetSize(int width, int height);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetLimits(double xMin, double yMin, double xMax, double yMax);
ISOLITH_API int ISOLITH_CALL ContourCanvasAddMargins(int left, int top, int right, int bottom);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetXYRate(int flag);
ISOLITH_API int ISOLITH_CALL ContourCanvasPixelX(double x);
ISOLITH_API int ISOLITH_CALL ContourCanvasPixelY(double y);
ISOLITH_API double ISOLITH_CALL ContourCanvasCoordinateX(int pixelColumn);
ISOLITH_API double ISOLITH_CALL ContourCanvasCoordinateY(int pixelRow);
ISOLITH_API int ISOLITH_CALL ContourCanvasMemoryDraw(void);

/* Drawing primitives and text */
ISOLITH_API int ISOLITH_CALL ContourCanvasSetLineColor(IsolithColor color);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetLineWidth(int pixels);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetTextColor(IsolithColor color);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetFontFaceName(const char* faceName);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetFontHeight(int height);

/* Contour lines with labels */
ISOLITH_API int ISOLITH_CALL ContourCanvasDrawContour(int n, const double* xs, const double* ys);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetLabelDistances(int first, int spacing);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetLabelValue(double value);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetLabelSuffix(const char* suffix);
ISOLITH_API int ISOLITH_CALL ContourLabelSetTransparent(int flag);

/* Filled contours */
ISOLITH_API int ISOLITH_CALL ContourFillContoursDraw(void);
ISOLITH_API int ISOLITH_CALL ContourCanvasDrawPolygonContour(int n, const double* xs, const double* ys);

/* Transparent layer */
ISOLITH_API int ISOLITH_CALL ContourCreateTransparentLayer(void);
ISOLITH_API int ISOLITH_CALL ContourDrawTransparentLayer(int alpha);

/* Picture files of the off-screen bitmap */
ISOLITH_API int ISOLITH_CALL ContourCanvasWriteToPNG(const char* fileName);
ISOLITH_API int ISOLITH_CALL ContourCanvasWriteToJPG(const char* fileName);

/* Colour scale and legend */
ISOLITH_API int ISOLITH_CALL ContourColorScaleCreate(void);
ISOLITH_API int ISOLITH_CALL ContourColorScaleDraw(void);
ISOLITH_API int ISOLITH_CALL ContourColorScaleSetColor(int index, IsolithColor color);
ISOLITH_API int ISOLITH_CALL ContourColorScaleSetColorCount(int count);
ISOLITH_API int ISOLITH_CALL ContourColorScaleSetColorValue(int index, double value);
ISOLITH_API int ISOLITH_CALL ContourColorScaleSetDecimalPlace(int places);
ISOLITH_API int ISOLITH_CALL ContourColorScaleSetFontFaceName(const char* faceName);
ISOLITH_API int ISOLITH_CALL ContourColorScaleSetFontHeight(int height);
ISOLITH_API int ISOLITH_CALL ContourColorScaleSetLabelSuffix(const char* suffix);
ISOLITH_API int ISOLITH_CALL ContourColorScaleSetLimits(double lower, double upper);
ISOLITH_API int ISOLITH_CALL ContourColorScaleSetMinMaxColors(IsolithColor minimum, IsolithColor maximum);
ISOLITH_API int ISOLITH_CALL ContourColorScaleSetShowItemBoundaries(int flag);
ISOLITH_API int ISOLITH_CALL ContourColorScaleVisible(int flag);
ISOLITH_API int ISOLITH_CALL ContourCanvasSetPolygonColorIndex(int index);

/* Axes. ContourAxisAdd takes a side name ("left", "right", "top" or "bottom", any case) and
   returns its side code: 3 left, 4 right, 5 top, 6 bottom; the setters take that code. */
ISOLITH_API int ISOLITH_CALL ContourAxisAdd(const char* side);
ISOLITH_API int ISOLITH_CALL ContourAxisCalculate(void);
ISOLITH_API int ISOLITH_CALL ContourAxisDraw(void);
ISOLITH_API int ISOLITH_CALL ContourAxisSimpleDraw(void);
ISOLITH_API int ISOLITH_CALL ContourAxisSetAutoDecimalPlace(int side, int flag);
/* On 32-bit Windows this function is exported under its decorated name _ContourAxisSetAutoTicks@8 only. */
ISOLITH_API int ISOLITH_CALL ContourAxisSetAutoTicks(int side, int flag);
ISOLITH_API int ISOLITH_CALL ContourAxisSetDecimalPlace(int side, int places);
ISOLITH_API int ISOLITH_CALL ContourAxisSetFontFaceName(int side, const char* faceName);
ISOLITH_API int ISOLITH_CALL ContourAxisSetFontHeight(int side, int height);
ISOLITH_API int ISOLITH_CALL ContourAxisSetLongTick(int side, int flag);
ISOLITH_API int ISOLITH_CALL ContourAxisSetTicks(int side, double start, double step, int count);
ISOLITH_API int ISOLITH_CALL ContourAxisSetTitle(int side, const char* title);
ISOLITH_API int ISOLITH_CALL ContourAxisSetTitleColor(int side, IsolithColor color);
ISOLITH_API int ISOLITH_CALL ContourAxisSetTitleFontFaceName(int side, const char* faceName);
ISOLITH_API int ISOLITH_CALL ContourAxisSetTitleFontHeight(int side, int height);

/* Background image */
ISOLITH_API int ISOLITH_CALL ContourBitmapLoad(const char* path);
ISOLITH_API int ISOLITH_CALL ContourBitmapSetLocate(int x1, int y1, int x2, int y2, double wx1, double wy1, double wx2,
                                                    double wy2);
ISOLITH_API int ISOLITH_CALL ContourBitmapDraw(void);

#ifdef __cplusplus
}
#endif

#endif /* ISOLITH_H */

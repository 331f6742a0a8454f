#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "isolith/common/world_rect.h"
#include "platform/gdi.h"

namespace isolith {

class GBush;
class GLine;
struct GDibSection;

// A pixel rectangle, or four margin widths, in the order left, top, right, bottom.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Two world corners exactly as given: not sorted.
struct WorldCorners {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

// The layer's pixel store is created and destroyed by the transparent layer
// code, which alone sees the full type; it hands its destroy function over
// with the pointer, so the canvas can own a store whose type it never sees.
using GDibSectionPtr = std::unique_ptr<GDibSection, void (*)(GDibSection*)>;

// The drawing surface: a device context (the host's, an off-screen bitmap's
// or a transparent layer's), the world-to-pixel mapping of a plot rectangle
// inside four margins, and the attributes every painting operation uses.
class GCanvas {
public:
    GCanvas();
    virtual ~GCanvas();
    GCanvas(const GCanvas&) = delete;
    GCanvas& operator=(const GCanvas&) = delete;

    // --- Surface and mapping (canvas.cpp, mapping.cpp, memory_draw.cpp) ---

    // Makes dc current and takes the font description from it; returns the
    // context that was current before.
    gdi::HDC SetHDC(gdi::HDC newDC);
    // Width and height of the surface and of future off-screen bitmaps; the
    // plot rectangle and margins become 0 but the scales stay until the next
    // recomputation.
    void SetSize(int newWidth, int newHeight);
    void SetLimits(double x1, double y1, double x2, double y2);
    // Margins accumulate: callers reserve room by adding to them.
    void AddMargins(int left, int top, int right, int bottom);
    void SetXYRate(int flag);
    void ResetSurface(int newWidth, int newHeight);
    void UpdateMapping();
    void MemoryDraw();
    void EndMemoryDraw();

    // World to pixel, saturated to the int range so far points clip, never wrap.
    int PixelX(double x) const;
    int PixelY(double y) const;
    // The same without rounding: where a line really runs between the
    // pixels it is drawn on.
    double ExactPixelX(double x) const;
    double ExactPixelY(double y) const;
    double CoordinateX(int px) const;
    double CoordinateY(int py) const;

    const WorldRect& GetNormalisedLimits() const { return normalisedLimits; }
    void SetNormalisedLimitsX(double x1, double x2);

    PixelSize GetSize() const { return {width, height}; }
    PixelSize GetRequestedSize() const { return {requestedWidth, requestedHeight}; }
    PixelRect GetMargins() const { return {marginLeft, marginTop, marginRight, marginBottom}; }
    PixelRect GetPlotRect() const { return {plotLeft, plotTop, plotRight, plotBottom}; }
    WorldCorners GetLimits() const { return {xMin, yMin, xMax, yMax}; }
    // The pixel rectangle of the world limits, top above bottom.
    PixelRect GetLimitsPixelRect() const;
    // World corners of pixel (0, 0) and of pixel (width, height).
    WorldCorners GetSurfaceWorldRect() const;
    gdi::HDC GetDC() const { return dc; }

    // --- Attributes (here) and text (text.cpp) ---

    void SetLineColor(gdi::COLORREF color) { lineColor = color; }
    void SetLineWidth(int pixels) { lineWidth = pixels; }
    void SetFillColor(gdi::COLORREF color) { fillColor = color; }
    gdi::COLORREF GetLineColor() const { return lineColor; }
    gdi::COLORREF GetFillColor() const { return fillColor; }
    void SetTextColor(gdi::COLORREF color);
    void RestoreTextColor();
    // Face names are cut to what the font description holds (31 characters).
    void SetFontFaceName(const char* faceName);
    void SetFontHeight(int fontHeight);
    int SetTextAngle(double tenths);
    int SelectCanvasFont();
    int SelectFont(const gdi::LOGFONTA* description);
    int ReleaseFont();
    int RotateFont(double tenths);
    // Extent of the text in the selected font: width + 2 and height; returns
    // the height, or -1 without a context (outputs untouched).
    int MeasureText(const char* text, int& textWidth, int& textHeight) const;
    int MeasureTextWithFont(const char* text, int& textWidth, int& textHeight);
    void DrawText(int x, int y, const char* text) const;
    void DrawTextWithFont(int x, int y, const char* text);

    // --- Lines, polygons and clipping (primitives.cpp, clipping.cpp) ---

    void DrawPixelLine(int x1, int y1, int x2, int y2) const;
    void DrawPixelPolyline(int count, const int* xs, const int* ys) const;
    void DrawPolyline(int count, const double* xs, const double* ys) const;
    void FillPolygon(int count, const double* xs, const double* ys) const;
    // One region of several rings filled by the alternate rule (a point
    // inside an even number of rings is left untouched) and each ring
    // outlined, all in the fill colour: ring r has counts[r] >= 3 vertices,
    // taken in turn from xs and ys. A negative ring count, a short ring, a
    // vertex total beyond the int range, a missing array or storage that
    // cannot be had is refused (false) before anything is drawn; 0 rings
    // draw nothing.
    bool FillPolygonRings(int rings, const int* counts, const double* xs, const double* ys) const;
    void FillPixelPolygon(const int* xs, const int* ys, int count);
    void ToPixelPoints(int count, gdi::POINT* out, const double* xs, const double* ys) const;
    void SetClipRegion(gdi::HRGN region);
    void CombineClipRegion(gdi::HRGN region, int mode);
    void DeleteClipRegion();
    void ClipToLimits() const;
    void ClearClip() const;

    // --- Contour lines with labels (contour_labels.cpp) ---

    void SetLabelDistances(int first, int spacing);
    void SetLabelValue(double value) { labelValue = value; }
    // Accepted only when shorter than 32 characters; a longer text is ignored.
    void SetLabelSuffix(const char* suffix);
    // Returns the previous flag.
    int SetLabelTransparent(int flag);
    // Decimals of the label number; a count outside 0 .. kMaxLabelDecimals
    // is refused (false) and changes nothing.
    static constexpr int kDefaultLabelDecimals = 2;
    static constexpr int kMaxLabelDecimals = 15;
    bool SetLabelDecimals(int decimals);
    void ResetLabelDecimals() { labelDecimals = kDefaultLabelDecimals; }
    // Flag 1: the number in printf's general form (%g) with the decimals as
    // significant digits, as the legend writes a range within +-1e-5; 0:
    // fixed-point. Other flags are refused (false) and change nothing.
    bool SetLabelGeneralForm(int flag);
    // With keep-clear on, labels are placed for all lines of one drawing
    // call together: no two boxes meet, each stays inside the limits and
    // crosses no other line (clear_labels.cpp). Off, each line is labelled
    // on its own as always.
    // Flags other than 0 and 1 are refused (false) and change nothing.
    bool SetLabelKeepClear(int flag);
    // A halo round each label's text (label_halo.cpp): the text is drawn in
    // the halo colour at every offset of up to haloWidth pixels, then in the
    // text colour over it, so that it reads on dark and light bands alike.
    // The label's box grows by the width on every side to hold it, so the
    // line stops short of the halo and keep-clear keeps halos apart. Boxed
    // labels (transparent flag 0) get none. Width 0, the default, draws as
    // without halos. A width outside 0 .. kMaxLabelHaloWidth or a colour
    // above 0xFFFFFF (not a plain 0x00BBGGRR) is refused (false) and changes
    // nothing.
    static constexpr int kMaxLabelHaloWidth = 8;
    bool SetLabelHalo(int haloWidth, gdi::COLORREF haloColor);
    void DrawContour(int n, const double* xs, const double* ys);
    // The lines of one picture in one pass: line p has counts[p] vertices,
    // taken in turn from xs and ys, and the label value values[p]. The label
    // value is left at the last line's. A negative count or a missing array
    // is refused (false) before anything is drawn.
    bool DrawContours(int lines, const int* counts, const double* xs, const double* ys, const double* values);
    std::string FormatLabel() const;
    struct LabelPlacement {
        int anchor;    // vertex the label starts from
        double angle;  // radians, counter-clockwise
    };
    LabelPlacement LabelAngle(const double* xs, const double* ys, int i, int k, double a) const;
    // Where the labels of a line go, for a label box of labelWidth x
    // labelHeight pixels: the chord i..k each lies on, the top-left corner
    // of the turned label, and its angle.
    struct LabelSpot {
        int i;
        int k;
        int x0;
        int y0;
        double angle;  // radians
        int degrees;
    };
    std::vector<LabelSpot> FindLabelSpots(int n, const double* xs, const double* ys, int labelWidth,
                                          int labelHeight) const;
    // The labels keep-clear gives the lines of one drawing call, in the
    // order of the lines: which line, where it goes, the size of its box and
    // its text.
    struct ClearLabel {
        int line;
        LabelSpot spot;
        int width;
        int height;
        std::string text;
    };
    std::vector<ClearLabel> PlanClearLabels(int lines, const int* counts, const double* xs, const double* ys,
                                            const double* values);
    void AddLabelBox(int x0, int y0, double angle, int boxWidth, int boxHeight, bool draw);
    bool IsInsideLimits(double x, double y) const;

    // --- Filled contours (filled_contours.cpp) ---

    // Clips to the world limits, paints the tree, resets the colours, unclips.
    void FillContoursDraw(const GBush& root);
    void PaintTree(const GBush& node);
    void DrawLineItem(const GLine& line, gdi::COLORREF itemLineColor, gdi::COLORREF itemFillColor);

    // --- Transparent layer and picture files (transparent_layer.cpp,
    //     png_writer.cpp, jpeg_writer.cpp) ---

    // Returns the layer canvas, or null when the layer did not start.
    GCanvas* CreateTransparentLayer();
    int DrawTransparentLayer(int alpha);
    // Makes the picture under an active layer current again; the layer itself
    // stays until it is blended or discarded.
    void LeaveLayer();
    // Gives `target` this canvas's limits, plot rectangle, margins, spans,
    // scales and sizes.
    void CopyMapping(GCanvas& target) const;
    int WriteToPNG(const char* fileName);
    int WriteToJPG(const char* fileName, int quality);

    // Fields, in the documented order.
    gdi::COLORREF lineColor = 0;
    gdi::COLORREF labelBoxColor = 0xFFFFFF;
    gdi::COLORREF fillColor = 0xFFFFFF;
    std::int32_t requestedWidth = 800;
    std::int32_t requestedHeight = 800;
    WorldRect normalisedLimits;
    std::int32_t labelSpacing = 250;
    std::int32_t labelFirstDistance = 20;
    gdi::HDC dc = nullptr;
    gdi::HDC memoryDC = nullptr;
    gdi::HDC hostDC = nullptr;
    gdi::HDC layerHostDC = nullptr;
    gdi::HBITMAP memoryBitmap = nullptr;
    gdi::HGDIOBJ previousBitmap = nullptr;
    gdi::COLORREF backgroundColor = 0xFFFFFF;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t plotLeft = 0;
    std::int32_t plotTop = 0;
    std::int32_t plotRight = 0;
    std::int32_t plotBottom = 0;
    std::int32_t marginRight = 0;
    std::int32_t marginBottom = 0;
    std::int32_t marginLeft = 0;
    std::int32_t marginTop = 0;
    std::int32_t keepAspect = 1;
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    double xSpan = 0.0;
    double ySpan = 0.0;
    double xSpanInverse = 0.0;
    double ySpanInverse = 0.0;
    double xScale = 0.0;
    double yScale = 0.0;
    std::int32_t plotWidth = 0;
    std::int32_t plotHeight = 0;
    std::int32_t lineWidth = 0;
    double labelValue = 0.0;
    std::int32_t labelTransparent = 1;
    char labelSuffix[32] = {};
    std::int32_t hasLabelSuffix = 0;
    std::int32_t labelDecimals = kDefaultLabelDecimals;
    bool labelGeneralForm = false;
    bool labelKeepClear = false;
    std::int32_t labelHaloWidth = 0;
    gdi::COLORREF labelHaloColor = 0xFFFFFF;
    gdi::HFONT font = nullptr;
    gdi::HGDIOBJ previousFont = nullptr;
    gdi::LOGFONTA fontDescription{};
    gdi::COLORREF textColor = 0;
    gdi::COLORREF previousTextColor = 0;
    static constexpr int kPointCapacity = 100;
    std::int32_t pointCapacity = kPointCapacity;
    std::array<gdi::POINT, kPointCapacity> points{};
    gdi::HRGN clipRegion = nullptr;
    gdi::HRGN memoryClipRegion = nullptr;
    std::int32_t savedWidth = 0;
    std::int32_t savedHeight = 0;
    GDibSectionPtr layerSurface{nullptr, nullptr};
    std::unique_ptr<GCanvas> layer;

private:
    void TakeFontDescription(gdi::HDC from);
    int SelectFontOf(const gdi::LOGFONTA& description);
    void ReleaseMemorySurface();
    // Region of the world limits including their last pixel column and row.
    gdi::HRGN LimitsRegion() const;
    LabelSpot PlaceOnChord(const double* xs, const double* ys, int i, int k, double chordPixels, int labelWidth,
                           int labelHeight) const;
    void PaintLabel(const LabelSpot& spot, int labelWidth, int labelHeight, const std::string& text);
    // The halo width the labels get now: none on boxed labels.
    int ActiveHaloWidth() const;
    // The label's box: its text measured in the canvas font, grown by the
    // halo on every side.
    void MeasureLabel(const std::string& text, int& labelWidth, int& labelHeight);
    // The text of a label whose box has its top-left corner at the spot,
    // inside the halo, with the halo under it.
    void DrawLabelText(const LabelSpot& spot, const std::string& text);
    void DrawClearContours(int lines, const int* counts, const double* xs, const double* ys, const double* values);
};

// World length of the line from vertex i to vertex k, segment by segment.
double PathLength(const double* xs, const double* ys, int i, int k);
// Corners of a w x h box whose top-left corner is (x0, y0), turned by angle
// radians counter-clockwise about that corner.
std::array<gdi::POINT, 4> RotatedRectangle(int x0, int y0, double angle, int w, int h);
// Whole degrees, rounded half away from zero after a stop in single precision.
int RadiansToDegrees(double radians);

}  // namespace isolith

// The canvas drawing off-screen: fuzzed limits, sizes and margins, contour
// lines with labels (one by one, and in one pass kept clear), polygons,
// filled contours and the transparent layer, in any order the input gives.
// Surfaces stay within 512 x 512 pixels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/common/fuzz_reader.h"
#include "fuzz/common/off_screen.h"
#include "isolith.h"
#include "isolith_ext.h"

namespace {

constexpr int kMaxSurface = 512;
constexpr int kMaxVertices = 256;
// Bounds the work per input, however long the input is.
constexpr int kMaxOperations = 48;

// The remainder is 0 to 514, so sides run from -2 to 512: zero and negative sizes are tried along
// with real ones.
int SurfaceSide(fuzzing::FuzzReader& in) {
    return in.U16() % (kMaxSurface + 3) - 2;
}

// Vertices given one by one, or as a walk from a start point in small steps
// (the shape of a real isoline, which is what the label placement follows).
struct Path {
    // Both have the same length, one entry per vertex.
    std::vector<double> x, y;
};

// The first byte picks the form: odd for independent vertices, even for a walk. n must not be
// negative, as it sizes the arrays. Once the input has run out, the walk is chosen and starts at
// NaN, because selector 0 in Value is NaN.
Path ReadPath(fuzzing::FuzzReader& in, int n) {
    Path p;
    p.x.resize(static_cast<std::size_t>(n));
    p.y.resize(static_cast<std::size_t>(n));
    if (in.U8() % 2) {
        for (int i = 0; i < n; ++i) {
            p.x[static_cast<std::size_t>(i)] = in.Value();
            p.y[static_cast<std::size_t>(i)] = in.Value();
        }
    } else {
        double x = in.Value(), y = in.Value();
        const double scale = in.Value();
        for (int i = 0; i < n; ++i) {
            p.x[static_cast<std::size_t>(i)] = x;
            p.y[static_cast<std::size_t>(i)] = y;
            // The byte is taken as signed, so steps go both ways: byte 200 is -56, which with a
            // scale of 0.25 moves x by -14.
            x += static_cast<std::int8_t>(in.U8()) * scale;
            y += static_cast<std::int8_t>(in.U8()) * scale;
        }
    }
    return p;
}

template <class Draw>
void DrawPath(fuzzing::FuzzReader& in, Draw draw) {
    // One byte reaches only -2 to 252 here; larger counts, up to the ends of the int range, come
    // from the four-byte form that byte 255 selects. Counts outside 0..256 never reach ReadPath,
    // so no huge array is allocated for them.
    const int n = in.Int(-2, kMaxVertices);
    if (n < 0 || n > kMaxVertices) {
        draw(n, nullptr, nullptr);  // no arrays: refused for any count
        return;
    }
    const Path p = ReadPath(in, n);
    draw(n, p.x.data(), p.y.data());
}

// The grid has 2 to 7 nodes a side with the indexes as coordinates, so the axes always increase,
// while the heights may be anything, including NaN and infinities. Grid, levels and filling follow
// in that order within one operation.
void SmallGridFilled(fuzzing::FuzzReader& in) {
    const int nx = 2 + in.U8() % 6, ny = 2 + in.U8() % 6;
    std::vector<double> x(static_cast<std::size_t>(nx)), y(static_cast<std::size_t>(ny));
    for (int i = 0; i < nx; ++i) x[static_cast<std::size_t>(i)] = i;
    for (int j = 0; j < ny; ++j) y[static_cast<std::size_t>(j)] = j;
    std::vector<double> z(static_cast<std::size_t>(nx * ny));
    for (double& v : z) v = in.Value();
    ContourSetGrid(nx, ny, x.data(), y.data(), z.data());
    // All three levels are read even if fewer are used, and they come in no particular order. The
    // count passed next is 1 to 3, so it never exceeds this array.
    const double levels[3] = {in.Value(), in.Value(), in.Value()};
    ContourCalculateContours(1 + in.U8() % 3, levels);
    ContourFillContoursDraw();
}

// One byte chooses the operation. Canvas settings are passed without a handle, so what one
// operation sets can affect those after it.
void Operation(fuzzing::FuzzReader& in) {
    switch (in.U8() % 16) {
        case 0: {
            // Read into locals first, because C++ does not fix the order in which call arguments
            // are evaluated, and the input layout depends on the order of reads.
            const double a = in.Value(), b = in.Value(), c = in.Value(), d = in.Value();
            ContourCanvasSetLimits(a, b, c, d);
            break;
        }
        case 1: {
            const int l = in.Int(-64, 256), t = in.Int(-64, 256), r = in.Int(-64, 256), b = in.Int(-64, 256);
            ContourCanvasAddMargins(l, t, r, b);
            break;
        }
        case 2:
            ContourCanvasSetXYRate(in.Int(-1, 2));
            break;
        case 3:
            ContourCanvasSetLineColor(static_cast<IsolithColor>(in.I32()));
            ContourCanvasSetLineWidth(in.Int(-2, 16));
            break;
        case 4: {
            ContourCanvasSetTextColor(static_cast<IsolithColor>(in.I32()));
            ContourCanvasSetFontHeight(in.IntWithin(-200, 200));
            const std::string face = in.String(40);
            // A null name is passed when the byte is a multiple of 8. The string has been read by
            // then either way, so the fields after it keep their places.
            ContourCanvasSetFontFaceName(in.U8() % 8 ? face.c_str() : nullptr);
            break;
        }
        case 5: {
            const int first = in.Int(-10, 400), spacing = in.Int(-10, 400);
            ContourCanvasSetLabelDistances(first, spacing);
            ContourCanvasSetLabelValue(in.Value());
            const std::string suffix = in.String(24);
            ContourCanvasSetLabelSuffix(in.U8() % 8 ? suffix.c_str() : nullptr);
            ContourLabelSetTransparent(in.Int(-1, 2));
            break;
        }
        case 6:
            DrawPath(in, ContourCanvasDrawContour);
            break;
        case 7:
            DrawPath(in, ContourCanvasDrawPolygonContour);
            break;
        case 8: {
            // The results are dropped; the point is that the conversions run with any number,
            // finite or not.
            ContourCanvasPixelX(in.Value());
            ContourCanvasPixelY(in.Value());
            ContourCanvasCoordinateX(in.I32());
            ContourCanvasCoordinateY(in.I32());
            break;
        }
        case 9:
            ContourCanvasMemoryDraw();
            break;
        case 10:
            ContourColorScaleCreate();
            ContourColorScaleSetColorCount(in.Int(-2, 40));
            // The index range is wider than that of the colour count, so indexes below zero and
            // past the last colour both occur.
            ContourCanvasSetPolygonColorIndex(in.Int(-4, 44));
            break;
        case 11:
            // The two halves are chosen independently, so a layer may be drawn before one is
            // created, or created twice in a row.
            if (in.U8() % 2) {
                ContourCreateTransparentLayer();
            } else {
                ContourDrawTransparentLayer(in.Int(-10, 300));
            }
            break;
        case 12:
            SmallGridFilled(in);
            break;
        case 14: {
            // Up to four lines in one pass, their labels kept clear or not,
            // with or without halos, in either number form.
            IsolithLabelSetKeepClear(in.Int(-1, 2));
            IsolithLabelSetHalo(in.Int(-1, 9), static_cast<IsolithColor>(in.I32()));
            IsolithLabelSetGeneralForm(in.Int(-1, 2));
            // Lines are stored end to end in xs and ys, and counts tells them apart: with counts
            // {3, 2}, the second line starts at index 3. Each line adds one entry to values.
            std::vector<int> counts;
            std::vector<double> xs, ys, values;
            for (int line = in.U8() % 5; line > 0; --line) {
                const Path p = ReadPath(in, in.IntWithin(0, kMaxVertices));
                counts.push_back(static_cast<int>(p.x.size()));
                xs.insert(xs.end(), p.x.begin(), p.x.end());
                ys.insert(ys.end(), p.y.begin(), p.y.end());
                values.push_back(in.Value());
            }
            // The formula is negative for any length: 3 becomes -4 and 0 becomes -1. The empty
            // check comes first because back() needs an element.
            if (!counts.empty() && in.U8() % 8 == 0) counts.back() = -counts.back() - 1;  // refused
            IsolithCanvasDrawContours(static_cast<int>(counts.size()), counts.data(), xs.data(), ys.data(),
                                      values.data());
            break;
        }
        case 15: {
            // Up to four rings filled as one region, sometimes with a ring
            // too short to be accepted.
            std::vector<int> counts;
            std::vector<double> xs, ys;
            // Zero rings is possible too, which passes a count of 0 with empty arrays.
            for (int ring = in.U8() % 5; ring > 0; --ring) {
                const Path p = ReadPath(in, in.IntWithin(0, kMaxVertices));
                counts.push_back(static_cast<int>(p.x.size()));
                xs.insert(xs.end(), p.x.begin(), p.x.end());
                ys.insert(ys.end(), p.y.begin(), p.y.end());
            }
            IsolithCanvasDrawPolygonRings(static_cast<int>(counts.size()), counts.data(), xs.data(), ys.data());
            break;
        }
        case 13: {
            // A new canvas replaces the old one and everything drawn into it.
            ContourCanvasCreate();
            // Separate declarators are evaluated in order, so the width is always read before the
            // height.
            const int w = SurfaceSide(in), h = SurfaceSide(in);
            ContourCanvasSetSize(w, h);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzReader in(data, size);
    const int w = SurfaceSide(in), h = SurfaceSide(in);
    fuzzing::StartOffScreen(w, h);
    // An operation that meets the end of the input still completes, on zero bytes; the loop then
    // stops before another begins.
    for (int i = 0; i < kMaxOperations && !in.Done(); ++i) Operation(in);
    // Many inputs run in one process, so each run ends with this call before the next one sets up
    // its own surface.
    ContourDelete();
    return 0;
}

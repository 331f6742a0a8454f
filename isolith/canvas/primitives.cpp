#include <memory>
#include <new>
#include <optional>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/scoped_object.h"
#include "isolith/canvas/vertex_counts.h"

namespace isolith {

namespace {

// Strokes count points, given one by one by pointAt(i), with a solid pen of
// the canvas's line colour and width; no pen, no line.
template <class PointAt>
void StrokePolyline(gdi::HDC dc, int count, int penWidth, gdi::COLORREF color, PointAt pointAt) {
    if (!dc || count < 1) return;
    ScopedObject pen(dc, gdi::CreatePen(gdi::PS_SOLID, penWidth, color));
    if (!pen.Made()) return;
    const gdi::POINT first = pointAt(0);
    gdi::MoveToEx(dc, first.x, first.y, nullptr);
    for (int i = 1; i < count; ++i) {
        const gdi::POINT p = pointAt(i);
        gdi::LineTo(dc, p.x, p.y);
    }
}

// Paints a shape outlined with a one-pixel pen; a pen or brush that cannot
// be made leaves the context's own in use.
template <class Shape>
void PaintShape(gdi::HDC dc, gdi::COLORREF outline, gdi::COLORREF fill, Shape shape) {
    ScopedObject pen(dc, gdi::CreatePen(gdi::PS_SOLID, 1, outline));
    ScopedObject brush(dc, gdi::CreateSolidBrush(fill));
    shape();
}

void PaintPolygon(gdi::HDC dc, const gdi::POINT* points, int count, gdi::COLORREF outline, gdi::COLORREF fill) {
    PaintShape(dc, outline, fill, [&] { gdi::Polygon(dc, points, count); });
}

// Storage for the pixel positions of count world points; none when it
// cannot be had.
std::unique_ptr<gdi::POINT[]> PixelBuffer(int count) {
    return std::unique_ptr<gdi::POINT[]>(new (std::nothrow) gdi::POINT[static_cast<std::size_t>(count)]);
}

}  // namespace

void GCanvas::DrawPixelLine(int x1, int y1, int x2, int y2) const {
    const int xs[] = {x1, x2};
    const int ys[] = {y1, y2};
    DrawPixelPolyline(2, xs, ys);
}

void GCanvas::DrawPixelPolyline(int count, const int* xs, const int* ys) const {
    StrokePolyline(dc, count, lineWidth, lineColor, [&](int i) { return gdi::POINT{xs[i], ys[i]}; });
}

void GCanvas::DrawPolyline(int count, const double* xs, const double* ys) const {
    StrokePolyline(dc, count, lineWidth, lineColor, [&](int i) { return gdi::POINT{PixelX(xs[i]), PixelY(ys[i])}; });
}

// The outline has the fill colour, so adjacent polygons show no seam. The
// point buffer is as long as the caller's vertex arrays; storage that cannot
// be had draws nothing.
void GCanvas::FillPolygon(int count, const double* xs, const double* ys) const {
    if (!dc || count < 1) return;
    std::unique_ptr<gdi::POINT[]> pixels = PixelBuffer(count);
    if (!pixels) return;
    ToPixelPoints(count, pixels.get(), xs, ys);
    PaintPolygon(dc, pixels.get(), count, fillColor, fillColor);
}

// Outlined in the fill colour like FillPolygon, so one ring paints exactly
// its pixels. The context's own fill mode is put back afterwards.
bool GCanvas::FillPolygonRings(int rings, const int* counts, const double* xs, const double* ys) const {
    const std::optional<int> total = VertexTotal(rings, counts, 3);
    if (!total) return false;
    if (rings == 0) return true;
    if (!xs || !ys) return false;
    if (!dc) return true;
    std::unique_ptr<gdi::POINT[]> pixels = PixelBuffer(*total);
    if (!pixels) return false;
    ToPixelPoints(*total, pixels.get(), xs, ys);
    const int previousMode = gdi::SetPolyFillMode(dc, gdi::ALTERNATE);
    PaintShape(dc, fillColor, fillColor, [&] { gdi::PolyPolygon(dc, pixels.get(), counts, rings); });
    if (previousMode != 0) gdi::SetPolyFillMode(dc, previousMode);
    return true;
}

void GCanvas::FillPixelPolygon(const int* xs, const int* ys, int count) {
    if (!dc || count < 1 || count > pointCapacity) return;
    for (int i = 0; i < count; ++i) points[static_cast<std::size_t>(i)] = gdi::POINT{xs[i], ys[i]};
    PaintPolygon(dc, points.data(), count, lineColor, fillColor);
}

void GCanvas::ToPixelPoints(int count, gdi::POINT* out, const double* xs, const double* ys) const {
    for (int i = 0; i < count; ++i) out[i] = gdi::POINT{PixelX(xs[i]), PixelY(ys[i])};
}

}  // namespace isolith

#include <memory>
#include <new>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/scoped_object.h"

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

// Paints a polygon outlined with a one-pixel pen; a pen or brush that cannot
// be made leaves the context's own in use.
void PaintPolygon(gdi::HDC dc, const gdi::POINT* points, int count, gdi::COLORREF outline, gdi::COLORREF fill) {
    ScopedObject pen(dc, gdi::CreatePen(gdi::PS_SOLID, 1, outline));
    ScopedObject brush(dc, gdi::CreateSolidBrush(fill));
    gdi::Polygon(dc, points, count);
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
    std::unique_ptr<gdi::POINT[]> pixels(new (std::nothrow) gdi::POINT[static_cast<std::size_t>(count)]);
    if (!pixels) return;
    ToPixelPoints(count, pixels.get(), xs, ys);
    PaintPolygon(dc, pixels.get(), count, fillColor, fillColor);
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

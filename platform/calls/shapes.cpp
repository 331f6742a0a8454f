// Lines, polylines, polygons, rectangles and single pixels: geometry from
// line_raster and polygon_scan, painted through the context's Painter.
#include <vector>

#include "platform/gdi.h"
#include "platform/geometry/line_raster.h"
#include "platform/objects/objects.h"
#include "platform/clipping/painter.h"
#include "platform/geometry/polygon_scan.h"

namespace gdi {
namespace detail {
namespace {

// The defaults describe an invisible stroke, so a missing pen and PS_NULL both come out as a plain
// Stroke{} and callers need to test only visible.
struct Stroke {
    bool visible = false;
    int width = 0;
    COLORREF color = 0;
};

// Resolves the selected pen once, so that a shape with many segments does not repeat the lookup
// and colour resolution for each one.
Stroke strokeOf(const DCObject& dc) {
    const PenObject* pen = lookup<PenObject>(dc.pen);
    if (pen == nullptr || pen->style == PS_NULL) return Stroke{};
    // Dashed styles are drawn solid.
    return Stroke{true, pen->width, resolveColor(dc, pen->color)};
}

// Widths of 0 and 1 both take the cosmetic path; from 2 up the width shapes the geometry. The box
// only bounds the work: the exact cut by the visible region happens when the spans reach the
// painter.
void strokeSegment(Painter& painter, const Stroke& stroke, POINT from, POINT to) {
    if (!stroke.visible) return;
    SolidSpans spans(painter, stroke.color);
    if (stroke.width <= 1) {
        cosmeticLine(from, to, painter.box(), spans);
    } else {
        geometricLine(from, to, stroke.width, painter.box(), spans);
    }
}

// Fills the rings as one shape by the context's fill mode, then outlines
// each ring with the pen: ring r has counts[r] points, taken in turn.
void paintRings(DCObject& dc, Painter& painter, const POINT* points, const int* counts, std::size_t rings) {
    // The fill must come before the outline, because the pen's pixels are meant to lie on top of
    // the brush's along the border.
    const BrushObject* brush = lookup<BrushObject>(dc.brush);
    if (brush != nullptr && brush->style != BS_NULL) {
        SolidSpans spans(painter, resolveColor(dc, brush->color));
        // All rings go into one scan, so the fill mode decides how overlapping rings combine;
        // filling them one by one would lose the holes. Only the rows are limited here, the
        // columns are cut by the painter.
        scanPolygonSet(points, counts, rings, dc.fillMode, painter.box().top, painter.box().bottom, spans);
    }
    const Stroke stroke = strokeOf(dc);
    for (std::size_t r = 0; r < rings; ++r) {
        const auto n = static_cast<std::size_t>(counts[r]);
        // The modulo closes the ring: with n = 4, the segment at i = 3 runs from points[3] back to
        // points[0]. A ring of two points is drawn there and back.
        for (std::size_t i = 0; i < n; ++i) strokeSegment(painter, stroke, points[i], points[(i + 1) % n]);
        // Moves to the next ring's first point: with counts {3, 4}, the second ring starts at
        // points[3] of the caller's array.
        points += n;
    }
}

// Fills [left, right) x [top, bottom) of the painter in one colour.
void fillBox(Painter& painter, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
             COLORREF color) {
    // Limiting the rows first keeps a huge box from looping over rows that cannot be painted.
    // Columns stay unclipped, since fill cuts them. An empty or reversed box gives no rows or no
    // columns and paints nothing.
    const std::int64_t y0 = std::max<std::int64_t>(top, painter.box().top);
    const std::int64_t y1 = std::min<std::int64_t>(bottom, painter.box().bottom);
    for (std::int64_t y = y0; y < y1; ++y) painter.fill(static_cast<int>(y), left, right, color);
}

}  // namespace
}  // namespace detail

using namespace detail;

// The segment starts at the current position, so that is read before it is overwritten. The
// position moves even when nothing can be painted, which keeps a following LineTo correct.
BOOL LineTo(HDC dc, int x, int y) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr) return FALSE;
    Painter painter(*context);
    if (painter.active()) strokeSegment(painter, strokeOf(*context), context->position, POINT{x, y});
    context->position = POINT{x, y};
    return TRUE;
}

// Draws count - 1 segments without closing the figure, so 4 points give 3 segments. The current
// position is neither used nor moved. Bad arguments fail before the painter is consulted; an
// inactive painter still counts as success.
BOOL Polyline(HDC dc, const POINT* points, int count) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || points == nullptr || count < 2) return FALSE;
    Painter painter(*context);
    if (!painter.active()) return TRUE;
    const Stroke stroke = strokeOf(*context);
    for (int i = 0; i + 1 < count; ++i) strokeSegment(painter, stroke, points[i], points[i + 1]);
    return TRUE;
}

// A single ring, passed to paintRings with the address of count as its one-element list of counts.
BOOL Polygon(HDC dc, const POINT* points, int count) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || points == nullptr || count < 2) return FALSE;
    Painter painter(*context);
    if (painter.active()) paintRings(*context, painter, points, &count, 1);
    return TRUE;
}

BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || points == nullptr || counts == nullptr || polygons < 0) return FALSE;
    // Every count is checked before any painting, so a bad ring late in the list fails the call
    // without leaving earlier rings on the bitmap.
    for (int r = 0; r < polygons; ++r) {
        if (counts[r] < 2) return FALSE;
    }
    Painter painter(*context);
    if (painter.active()) paintRings(*context, painter, points, counts, static_cast<std::size_t>(polygons));
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr) return FALSE;
    Painter painter(*context);
    if (!painter.active()) return TRUE;
    // The shape covers [left, right - 1] x [top, bottom - 1]: the right and
    // bottom edges are excluded.
    const std::int64_t l = std::min(left, right), r = std::max(left, right);
    // The edges may come in either order. They are widened to 64 bits because r - l can exceed an
    // int, for instance from -2000000000 to 2000000000.
    const std::int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    if (r - l < 1 || b - t < 1) return TRUE;
    const Stroke stroke = strokeOf(*context);
    const BrushObject* brush = lookup<BrushObject>(context->brush);
    if (brush != nullptr && brush->style != BS_NULL) {
        // Without a pen the filled area is one pixel smaller on the right and
        // bottom; with one, the outline covers the border.
        const std::int64_t inset = stroke.visible ? 1 : 0;
        // For Rectangle(10, 10, 20, 20) with a pen, columns 11 to 18 are filled and the outline
        // runs through 10 and 19. Without one, columns 10 to 18 are filled.
        fillBox(painter, l + inset, t + inset, r - 1, b - 1, resolveColor(*context, brush->color));
    }
    if (stroke.visible) {
        const int x1 = static_cast<int>(r - 1), y1 = static_cast<int>(b - 1);
        const int x0 = static_cast<int>(l), y0 = static_cast<int>(t);
        const POINT corners[5] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        // A thin outline that is one pixel wide or high collapses to a line or a dot. With left 5
        // and right 6, x0 and x1 are both 5, and filling [5, 6) covers it including both ends,
        // without relying on segments of zero length.
        if (stroke.width <= 1 && (x0 == x1 || y0 == y1)) {
            fillBox(painter, x0, y0, x1 + 1, y1 + 1, stroke.color);
        } else {
            for (int i = 0; i < 4; ++i) strokeSegment(painter, stroke, corners[i], corners[i + 1]);
        }
    }
    return TRUE;
}

// Uses the brush passed in, not the one selected in the context, and does not sort the edges: a
// reversed rectangle paints nothing yet returns 1. A BS_NULL brush also succeeds without painting.
int FillRect(HDC dc, const RECT* rect, HBRUSH brushHandle) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    const BrushObject* brush = lookup<BrushObject>(brushHandle);
    if (context == nullptr || rect == nullptr || brush == nullptr) return 0;
    if (brush->style == BS_NULL) return 1;
    Painter painter(*context);
    if (painter.active())
        fillBox(painter, rect->left, rect->top, rect->right, rect->bottom, resolveColor(*context, brush->color));
    return 1;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr) return CLR_INVALID;
    Painter painter(*context);
    const COLORREF rgb = resolveColor(*context, color);
    bool painted = false;
    // The piece is called only if the pixel is visible, so painted tells a clipped pixel from a
    // drawn one. The 64-bit end keeps x + 1 from overflowing at the largest int.
    painter.forEachPiece(y, x, std::int64_t{x} + 1, [&](int a, int b) {
        painter.view().fill(y, a, b, rgb);
        painted = true;
    });
    // Reads the pixel back instead of returning rgb, so the caller gets the colour as the bitmap's
    // format holds it.
    return painted ? painter.view().get(x, y) : CLR_INVALID;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr) return CLR_INVALID;
    Painter painter(*context);
    COLORREF result = CLR_INVALID;
    // Reading goes through the clip as well: a pixel outside the visible region leaves CLR_INVALID
    // in place.
    painter.forEachPiece(y, x, std::int64_t{x} + 1, [&](int, int) { result = painter.view().get(x, y); });
    return result;
}

}  // namespace gdi

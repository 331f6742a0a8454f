// The workloads of map painting on an 800 x 800 32-bit bitmap: filled
// contour polygons under a clip rectangle, one-pixel contour lines, and
// value labels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "bench/platform/bench_picture.h"
#include "platform/gdi.h"

namespace {

using namespace gdi;

using bench::Picture;

// Star-shaped polygons of 50 vertices, 10 to 40 pixels across.
std::vector<std::vector<POINT>> makePolygons(int count) {
    // The fixed seed gives the same polygons on every run, so timings can be compared and both
    // fill benchmarks paint the same shapes.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::vector<POINT>> polygons(static_cast<std::size_t>(count));
    for (auto& polygon : polygons) {
        // Centres fall anywhere on the 800 x 800 picture and r lies between 5 and 20, so polygons
        // near the edges are partly or wholly cut off by the 50..750 clip.
        const double cx = 800 * unit(random), cy = 800 * unit(random), r = 5 + 15 * unit(random);
        for (int k = 0; k < 50; ++k) {
            // Vertices go round the centre in steps of 7.2 degrees, each at 0.6 to 1.0 of r. The
            // first vertex is not repeated at the end, because Polygon closes the figure itself.
            const double a = k * 2 * M_PI / 50, rr = r * (0.6 + 0.4 * unit(random));
            polygon.push_back(POINT{static_cast<LONG>(std::lround(cx + rr * std::cos(a))),
                                    static_cast<LONG>(std::lround(cy + rr * std::sin(a)))});
        }
    }
    return polygons;
}

void clipToPlot(HDC dc) {
    // Right and bottom edges are exclusive, so pixels 50 to 749 can be painted. SelectClipRgn
    // keeps a copy of the region, which is why the handle can be deleted at once.
    HRGN clip = CreateRectRgn(50, 50, 750, 750);
    SelectClipRgn(dc, clip);
    DeleteObject(clip);
}

// 10,000 polygons, each with its own brush and no outline.
void BM_FillPolygons(benchmark::State& state) {
    Picture picture;
    clipToPlot(picture.dc());
    const auto polygons = makePolygons(10000);
    // A stock object, so it needs no deletion; it stays selected for the whole benchmark and keeps
    // Polygon from drawing an outline.
    SelectObject(picture.dc(), GetStockObject(NULL_PEN));
    for (auto _ : state) {
        // Restarting the colour here makes each iteration paint the same sequence: 0x010203, then
        // 0x020406, and so on.
        COLORREF color = 0;
        for (const auto& polygon : polygons) {
            HBRUSH brush = CreateSolidBrush(color += 0x010203);
            HGDIOBJ old = SelectObject(picture.dc(), brush);
            Polygon(picture.dc(), polygon.data(), static_cast<int>(polygon.size()));
            // The brush must leave the context before it is deleted, since a selected object must
            // not be deleted.
            SelectObject(picture.dc(), old);
            DeleteObject(brush);
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FillPolygons)->Unit(benchmark::kMillisecond);

// The same as filled contours are painted: a brush and a one-pixel outline
// pen in the fill colour for every polygon.
void BM_FillPolygonsWithOutline(benchmark::State& state) {
    Picture picture;
    clipToPlot(picture.dc());
    const auto polygons = makePolygons(10000);
    for (auto _ : state) {
        COLORREF color = 0;
        for (const auto& polygon : polygons) {
            color += 0x010203;
            HPEN pen = CreatePen(PS_SOLID, 1, color);
            HBRUSH brush = CreateSolidBrush(color);
            HGDIOBJ oldPen = SelectObject(picture.dc(), pen);
            HGDIOBJ oldBrush = SelectObject(picture.dc(), brush);
            Polygon(picture.dc(), polygon.data(), static_cast<int>(polygon.size()));
            // Both earlier objects go back first, so neither the pen nor the brush is still
            // selected when deleted.
            SelectObject(picture.dc(), oldPen);
            SelectObject(picture.dc(), oldBrush);
            DeleteObject(pen);
            DeleteObject(brush);
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FillPolygonsWithOutline)->Unit(benchmark::kMillisecond);

// 100,000 one-pixel segments of contour-like polylines, 1 to 20 pixels long.
void BM_Lines(benchmark::State& state) {
    Picture picture;
    clipToPlot(picture.dc());
    std::mt19937 random(11);
    std::uniform_int_distribution<int> step(-14, 14);
    // One point more than the number of segments: 100,001 points give the 100,000 lines counted
    // below.
    std::vector<POINT> points(100001);
    POINT p{400, 400};
    for (auto& q : points) {
        // Each step starts from the clamped position, so the walk stays within -20..820: from 815,
        // a step of 10 ends at 820. That still lets lines leave the clip and the bitmap.
        p.x = std::min(820, std::max(-20, p.x + static_cast<LONG>(step(random))));
        p.y = std::min(820, std::max(-20, p.y + static_cast<LONG>(step(random))));
        q = p;
    }
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 160));
    SelectObject(picture.dc(), pen);
    for (auto _ : state) {
        // LineTo continues from the current position, which the previous iteration left at the
        // last point, so each pass has to return to the first.
        MoveToEx(picture.dc(), points[0].x, points[0].y, nullptr);
        for (std::size_t i = 1; i < points.size(); ++i) LineTo(picture.dc(), points[i].x, points[i].y);
    }
    // Selecting a stock pen releases the created one, so that it can be deleted.
    SelectObject(picture.dc(), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Lines)->Unit(benchmark::kMillisecond);

// 1,000 labels of 6 characters, each with its font created, selected,
// used and deleted, as labels are drawn. Argument: distinct angles used.
void BM_Labels(benchmark::State& state) {
    Picture picture;
    SetBkMode(picture.dc(), TRANSPARENT);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> position(0, 760);
    std::vector<POINT> at(1000);
    for (auto& p : at) p = POINT{position(random), position(random)};
    const int angles = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            LOGFONTA description{};
            description.lfHeight = 18;
            description.lfWeight = FW_NORMAL;
            // Escapement is in tenths of a degree. With 36 angles, label 37 gets (37 % 36) * 3600
            // / 36 = 100, or 10 degrees; with 1 angle every label is level.
            description.lfEscapement = (i % angles) * 3600 / angles;
            description.lfOrientation = description.lfEscapement;
            std::strcpy(description.lfFaceName, "Arial");
            HFONT font = CreateFontIndirectA(&description);
            HGDIOBJ old = SelectObject(picture.dc(), font);
            char text[8];
            // Values run from 0.0 to 99.6 and the width pads them to exactly 6 characters, as in "
            // 99.60", which is the length passed to TextOutA.
            std::snprintf(text, sizeof text, "%6.2f", (i % 997) / 10.0);
            TextOutA(picture.dc(), at[static_cast<std::size_t>(i)].x, at[static_cast<std::size_t>(i)].y, text, 6);
            SelectObject(picture.dc(), old);
            DeleteObject(font);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Labels)->Arg(1)->Arg(36)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

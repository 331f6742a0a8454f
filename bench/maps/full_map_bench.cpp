// A whole map as a host makes it through the exports: a smooth N x N grid
// contoured at 20 levels, then filled bands, labelled lines, a legend and two
// titled axes on an 800 x 800 picture, written to PNG. The second argument
// is the thread count: 1, or 0 for the library's default (every hardware
// thread unless ISOLITH_THREADS says otherwise).
// bench/maps/map_against_matplotlib.py runs it beside matplotlib.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "isolith.h"
#include "isolith_ext.h"

namespace {

constexpr int kLevels = 20;
constexpr int kPicture = 800;

// Hills and valleys over a slope, the same surface the matplotlib run draws.
struct Surface {
    explicit Surface(int n) : nodes(n) {
        for (int i = 0; i < n; ++i) axis.push_back(static_cast<double>(i) / (n - 1));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const double x = axis[static_cast<std::size_t>(i)], y = axis[static_cast<std::size_t>(j)];
                z.push_back(std::sin(3 * M_PI * x) * std::cos(2 * M_PI * y) * 50 + 30 * x +
                            10 * std::sin(9 * x + 7 * y));
            }
        double low = z.front(), high = z.front();
        for (double v : z) low = std::fmin(low, v), high = std::fmax(high, v);
        for (int k = 0; k < kLevels; ++k) levels.push_back(low + (high - low) * (k + 0.5) / kLevels);
    }
    int nodes;
    std::vector<double> axis, z, levels;
};

// Band colours from blue to red through green.
IsolithColor BandColor(int band) {
    const double t = static_cast<double>(band) / kLevels;
    const auto channel = [](double v) {
        return static_cast<IsolithColor>(std::lround(255 * std::fmin(1, std::fmax(0, v))));
    };
    return channel(1.5 * t - 0.25) | channel(1 - std::fabs(2 * t - 1)) << 8 | channel(1.25 - 1.5 * t) << 16;
}

void DrawAxes() {
    for (const char* side : {"bottom", "left"}) {
        const int code = ContourAxisAdd(side);
        ContourAxisSetTicks(code, 0, 0.2, 5);
        ContourAxisSetDecimalPlace(code, 1);
        ContourAxisSetTitle(code, side[0] == 'b' ? "Easting" : "Northing");
    }
    ContourAxisCalculate();
}

void DrawLegend(const Surface& s) {
    ContourColorScaleCreate();
    ContourColorScaleSetColorCount(kLevels + 1);
    for (int k = 0; k <= kLevels; ++k) ContourColorScaleSetColor(k, BandColor(k));
    ContourColorScaleSetLimits(s.levels.front() - 5, s.levels.back() + 5);
    for (int k = 1; k <= kLevels; ++k) ContourColorScaleSetColorValue(k, s.levels[static_cast<std::size_t>(k - 1)]);
    ContourColorScaleSetDecimalPlace(1);
    ContourColorScaleDraw();
}

struct Vertices {
    using ParameterQuery = int(ISOLITH_CALL*)(int, int*, double*);
    using VertexQuery = int(ISOLITH_CALL*)(int, int*, double*, double*);

    // Copies polygon or piece p as the two queries give it; returns its count.
    int Read(ParameterQuery parameter, VertexQuery vertices, int p) {
        int n = 0;
        parameter(p, &n, &level);
        xs.resize(static_cast<std::size_t>(n));
        ys.resize(static_cast<std::size_t>(n));
        vertices(p, &n, xs.data(), ys.data());
        return n;
    }
    std::vector<double> xs, ys;
    double level = 0;
};

// The pieces one by one, each labelled on its own; or, with keep-clear, all
// in one pass so that their labels keep clear of each other and the lines.
void DrawBandsAndLines(Vertices& v, bool keepClear) {
    const int polygons = ContourPolygonsGetContoursCount();
    for (int p = 0; p < polygons; ++p) {
        const int n = v.Read(ContourPolygonsGetLineParameter, ContourPolygonsGetContourVertices, p);
        ContourCanvasSetPolygonColorIndex(ContourPolygonsGetLineColorIndex(p));
        ContourCanvasDrawPolygonContour(n, v.xs.data(), v.ys.data());
    }
    ContourCanvasSetLineColor(0x202020);
    const int pieces = ContourPolygonsGetPolylinesCount();
    std::vector<int> counts;
    std::vector<double> xs, ys, levels;
    for (int p = 0; p < pieces; ++p) {
        const int n = v.Read(ContourPolygonsGetPolylineParameter, ContourPolygonsGetPolylineVertices, p);
        if (!keepClear) {
            ContourCanvasSetLabelValue(v.level);
            ContourCanvasDrawContour(n, v.xs.data(), v.ys.data());
            continue;
        }
        counts.push_back(n);
        xs.insert(xs.end(), v.xs.begin(), v.xs.end());
        ys.insert(ys.end(), v.ys.begin(), v.ys.end());
        levels.push_back(v.level);
    }
    if (keepClear) {
        IsolithLabelSetKeepClear(1);
        IsolithCanvasDrawContours(static_cast<int>(counts.size()), counts.data(), xs.data(), ys.data(), levels.data());
    }
}

double Milliseconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

void FullMap(benchmark::State& state, bool keepClear) {
    const Surface s(static_cast<int>(state.range(0)));
    IsolithSetThreadCount(static_cast<int>(state.range(1)));
    const std::string path =
        (std::filesystem::temp_directory_path() / ("isolith_full_map_bench_" + std::to_string(getpid()) + ".png"))
            .string();
    Vertices vertices;
    double calculation = 0, png = 0;
    for (auto _ : state) {
        ContourCreate();
        auto start = std::chrono::steady_clock::now();
        ContourSetGrid(s.nodes, s.nodes, s.axis.data(), s.axis.data(), s.z.data());
        ContourCalculateContours(kLevels, s.levels.data());
        calculation += Milliseconds(start);
        ContourCanvasCreate();
        ContourCanvasSetSize(kPicture, kPicture);
        ContourCanvasSetLimits(0, 0, 1, 1);
        ContourCanvasMemoryDraw();
        ContourCanvasAddMargins(10, 10, 10, 10);
        DrawAxes();
        DrawLegend(s);
        DrawBandsAndLines(vertices, keepClear);
        ContourAxisSimpleDraw();
        start = std::chrono::steady_clock::now();
        ContourCanvasWriteToPNG(path.c_str());
        png += Milliseconds(start);
        ContourDelete();
    }
    std::filesystem::remove(path);
    const double n = static_cast<double>(state.iterations());
    state.counters["calculation_ms"] = calculation / n;
    state.counters["png_ms"] = png / n;
    IsolithSetThreadCount(0);
}
void BM_FullMap(benchmark::State& state) {
    FullMap(state, false);
}

void BM_FullMapKeptClear(benchmark::State& state) {
    FullMap(state, true);
}

BENCHMARK(BM_FullMap)->ArgsProduct({{200, 1000}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullMapKeptClear)->ArgsProduct({{200, 1000}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

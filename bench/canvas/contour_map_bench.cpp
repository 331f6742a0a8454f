// Painting a contour map off screen: the filled bands, and the labelled
// lines, of a 100 x 100 grid with 20 levels on an 800 x 800 picture; and
// writing that picture to PNG on one thread and on all.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "isolith/canvas/canvas.h"
#include "isolith/session/working_object.h"
#include "parallel/thread_count.h"

namespace isolith {
namespace {

constexpr int kNodes = 100;
constexpr int kLevels = 20;

// Hills and valleys leaning to the right: closed and open lines at most levels.
struct Map {
    Map() {
        std::vector<double> nodes, zs;
        for (int i = 0; i < kNodes; ++i) nodes.push_back(i);
        for (int j = 0; j < kNodes; ++j)
            for (int i = 0; i < kNodes; ++i) zs.push_back(std::sin(i * 0.07) * std::cos(j * 0.05) * 50 + i * 0.3);
        object.SetGrid(kNodes, kNodes, nodes.data(), nodes.data(), zs.data(), nullptr);
        std::vector<double> levels;
        levels.reserve(kLevels);
        for (int k = 0; k < kLevels; ++k) levels.push_back(-45 + k * 4.5);
        object.CalculateContours(kLevels, levels.data());
        canvas.SetSize(800, 800);
        canvas.MemoryDraw();
        canvas.SetLimits(0, 0, kNodes - 1, kNodes - 1);
    }
    // Copies polygon p (or line piece p) into xs, ys; returns its vertex count.
    int Polygon(int p) {
        int n = 0;
        object.GetContourParameter(p, &n, nullptr);
        Fit(n);
        return object.GetContourVertices(p, &n, xs.data(), ys.data());
    }
    int Piece(int p, double& level) {
        int n = 0;
        object.GetPolylineParameter(p, &n, &level);
        Fit(n);
        return object.GetPolylineVertices(p, &n, xs.data(), ys.data());
    }
    void Fit(int n) {
        xs.resize(static_cast<std::size_t>(n));
        ys.resize(static_cast<std::size_t>(n));
    }
    GContourPolygon object;
    GCanvas canvas;
    std::vector<double> xs, ys;
};

void BM_FilledBands(benchmark::State& state) {
    Map map;
    const int polygons = map.object.ContoursCount();
    for (auto _ : state) {
        for (int p = 0; p < polygons; ++p) {
            const int n = map.Polygon(p);
            map.canvas.SetFillColor(0x102030u * static_cast<gdi::COLORREF>(map.object.GetContourBand(p) + 1));
            map.canvas.FillPolygon(n, map.xs.data(), map.ys.data());
        }
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_FilledBands)->Unit(benchmark::kMillisecond);

void BM_LabelledLines(benchmark::State& state) {
    Map map;
    const int lines = map.object.PolylinesCount();
    for (auto _ : state) {
        for (int p = 0; p < lines; ++p) {
            double level = 0;
            const int n = map.Piece(p, level);
            map.canvas.SetLabelValue(level);
            map.canvas.DrawContour(n, map.xs.data(), map.ys.data());
        }
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_LabelledLines)->Unit(benchmark::kMillisecond);

// The argument is the thread count; 0 is the default, all of the machine's.
void BM_WriteMapPng(benchmark::State& state) {
    Map map;
    for (int p = 0; p < map.object.ContoursCount(); ++p) {
        const int n = map.Polygon(p);
        map.canvas.SetFillColor(0x0C1830u * static_cast<gdi::COLORREF>(map.object.GetContourBand(p) + 1));
        map.canvas.FillPolygon(n, map.xs.data(), map.ys.data());
    }
    for (int p = 0; p < map.object.PolylinesCount(); ++p) {
        double level = 0;
        const int n = map.Piece(p, level);
        map.canvas.SetLabelValue(level);
        map.canvas.DrawContour(n, map.xs.data(), map.ys.data());
    }
    parallel::SetJobThreads(static_cast<int>(state.range(0)));
    const std::string path =
        (std::filesystem::temp_directory_path() / ("isolith_map_bench_" + std::to_string(getpid()) + ".png")).string();
    for (auto _ : state) benchmark::DoNotOptimize(map.canvas.WriteToPNG(path.c_str()));
    state.counters["threads"] = parallel::JobThreads();
    state.counters["file_kb"] = static_cast<double>(std::filesystem::file_size(path)) / 1024;
    std::filesystem::remove(path);
    parallel::SetJobThreads(0);
}
BENCHMARK(BM_WriteMapPng)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace isolith

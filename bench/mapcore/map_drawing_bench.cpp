// Drawing a whole map through the core's C interface, on the noisy
// 1000 x 1000 grid of the engine benchmark at its 20 levels, at the default
// picture size: with all nodes or with a quarter of them in round blobs
// without data (holes, which are painted as band regions), without and with
// a background image (a plain 500 x 500 PNG). The time is that of drawing
// and writing the picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/fields/noisy_field.h"
#include "isolith_map.h"

namespace {

std::string TempFile(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("isolith_map_drawing_bench_" + std::to_string(getpid()) + "_" + name))
        .string();
}

// A 500 x 500 picture of one colour, written with isolith before the map
// takes its working object.
bool WritePlainImage(const std::string& path) {
    const double xs[] = {-1, 2, 2, -1}, ys[] = {-1, -1, 2, 2};
    bool ok = ContourCreate() == 0 && ContourCanvasCreate() == 0 && ContourCanvasSetSize(500, 500) == 0 &&
              ContourCanvasSetLimits(0, 0, 1, 1) == 0 && ContourCanvasMemoryDraw() == 0 &&
              ContourColorScaleCreate() == 0 && ContourColorScaleSetColor(0, 0x30A0C0) == 0 &&
              ContourCanvasSetPolygonColorIndex(0) == 0 && ContourCanvasDrawPolygonContour(4, xs, ys) == 0 &&
              ContourCanvasWriteToPNG(path.c_str()) == 0;
    ContourDelete();
    return ok;
}

const bench::Field& Noisy(bool holes) {
    static const bench::Field full = bench::MakeField(1000, 0.05);
    static const bench::Field holed = [] {
        bench::Field f = bench::MakeField(1000, 0.05);
        bench::MaskBlobs(f);
        return f;
    }();
    return holes ? holed : full;
}

void BM_MapDrawNoisy1000(benchmark::State& state) {
    const bench::Field& f = Noisy(state.range(0) != 0);
    const std::vector<int> valid(f.valid.begin(), f.valid.end());
    const bool background = state.range(1) != 0;
    const std::string image = TempFile("background.png"), picture = TempFile("map.png");
    if (background && !WritePlainImage(image)) {
        state.SkipWithError("the background image could not be written");
        return;
    }
    IsolithMapStyle style;
    IsolithMapStyleInit(&style, sizeof style);
    if (background) style.background = image.c_str();
    for (auto _ : state) {
        // A map draws one picture (its colour scale and axes stay in
        // isolith's working object), so each iteration contours anew,
        // outside the timing.
        state.PauseTiming();
        IsolithMap* map = IsolithMapCreate(f.n, f.n, f.x.data(), f.x.data(), f.z.data(),
                                           valid.empty() ? nullptr : valid.data(), nullptr, nullptr);
        const bool contoured = map && IsolithMapContour(map, static_cast<int>(f.levels.size()), f.levels.data()) == 0;
        state.ResumeTiming();
        if (!contoured || IsolithMapDraw(map, &style, ISOLITH_MAP_PNG, picture.c_str()) != 0) {
            state.SkipWithError(IsolithMapLastError());
            IsolithMapDelete(map);
            break;
        }
        IsolithMapDelete(map);
    }
    std::filesystem::remove(image);
    std::filesystem::remove(picture);
}

}  // namespace

BENCHMARK(BM_MapDrawNoisy1000)
    ->ArgNames({"holes", "background"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

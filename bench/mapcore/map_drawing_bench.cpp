// Drawing a whole map through the core's C interface, on the noisy
// 1000 x 1000 grid of the engine benchmark at its 20 levels, at the default
// picture size, without and with a background image (a plain 500 x 500
// PNG): the time to draw and write the picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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

void BM_MapDrawNoisy1000(benchmark::State& state) {
    static const bench::Field f = bench::MakeField(1000, 0.05);
    const bool background = state.range(0) != 0;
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
        IsolithMap* map = IsolithMapCreate(f.n, f.n, f.x.data(), f.x.data(), f.z.data(), nullptr, nullptr, nullptr);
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

BENCHMARK(BM_MapDrawNoisy1000)->ArgName("background")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

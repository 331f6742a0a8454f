// A picture and a GeoPackage of one map through the core's C interface, as
// contourmap and the Python package write them together, on the noisy
// 1000 x 1000 grid of the engine benchmark with a quarter of its nodes in
// round blobs without data: the picture paints the bands as band regions,
// and the vector output writes the same regions. The time is that of both
// outputs; the grid and contours are made outside it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/fields/noisy_field.h"
#include "isolith_map.h"

namespace {

void BM_PictureAndGpkgNoisyMasked1000(benchmark::State& state) {
    static const bench::Field f = [] {
        bench::Field masked = bench::MakeField(1000, 0.05);
        bench::MaskBlobs(masked);
        return masked;
    }();
    const std::vector<int> valid(f.valid.begin(), f.valid.end());
    std::string folder = (std::filesystem::temp_directory_path() / "map_outputs_bench_XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string picture = folder + "/map.png", layers = folder + "/map.gpkg";
    IsolithMapStyle style;
    IsolithMapStyleInit(&style, sizeof style);
    int regions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        IsolithMap* map =
            IsolithMapCreate(f.n, f.n, f.x.data(), f.x.data(), f.z.data(), valid.data(), nullptr, nullptr);
        const bool contoured = map && IsolithMapContour(map, static_cast<int>(f.levels.size()), f.levels.data()) == 0;
        state.ResumeTiming();
        if (!contoured || IsolithMapDraw(map, &style, ISOLITH_MAP_PNG, picture.c_str()) != 0 ||
            (regions = IsolithMapWriteVector(map, layers.c_str(), nullptr, nullptr, nullptr)) < 0) {
            state.SkipWithError(IsolithMapLastError());
            IsolithMapDelete(map);
            break;
        }
        state.PauseTiming();
        IsolithMapDelete(map);
        state.ResumeTiming();
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    state.counters["bands"] = regions;
}

}  // namespace

BENCHMARK(BM_PictureAndGpkgNoisyMasked1000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A host's whole way to the band regions through the core's C interface, on
// the noisy 1000 x 1000 grid of the engine benchmark: grid in, contours, band
// regions, and every region and isoline piece read out as WKB. Beside
// band_regions_bench, it shows what the hand-over costs.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/fields/noisy_field.h"
#include "isolith_map.h"

namespace {

std::size_t ReadAll(IsolithMap* map, int regions, int pieces) {
    std::size_t bytes = 0;
    std::vector<unsigned char> wkb;
    for (int k = 0; k < regions; ++k) {
        const int size = IsolithMapBandRegion(map, k, nullptr, nullptr, nullptr, nullptr, 0);
        wkb.resize(static_cast<std::size_t>(size));
        bytes += static_cast<std::size_t>(IsolithMapBandRegion(map, k, nullptr, nullptr, nullptr, wkb.data(), size));
    }
    for (int k = 0; k < pieces; ++k) {
        double level = 0.0;
        const int size = IsolithMapIsoline(map, k, &level, nullptr, 0);
        wkb.resize(static_cast<std::size_t>(size));
        bytes += static_cast<std::size_t>(IsolithMapIsoline(map, k, &level, wkb.data(), size));
    }
    return bytes;
}

void BM_BandRegionsThroughExportsNoisy1000(benchmark::State& state) {
    static const bench::Field f = bench::MakeField(1000, 0.05);
    std::size_t bytes = 0;
    int regions = 0, pieces = 0;
    for (auto _ : state) {
        IsolithMap* map = IsolithMapCreate(f.n, f.n, f.x.data(), f.x.data(), f.z.data(), nullptr, nullptr, nullptr);
        if (!map || IsolithMapContour(map, static_cast<int>(f.levels.size()), f.levels.data()) != 0) {
            state.SkipWithError(IsolithMapLastError());
            IsolithMapDelete(map);
            return;
        }
        regions = IsolithMapMakeBandRegions(map, nullptr, nullptr);
        IsolithMapCounts(map, nullptr, nullptr, &pieces);
        bytes = ReadAll(map, regions, pieces);
        benchmark::DoNotOptimize(bytes);
        IsolithMapDelete(map);
    }
    state.counters["bands"] = regions;
    state.counters["isoline_pieces"] = pieces;
    state.counters["wkb_MB"] = static_cast<double>(bytes) / 1e6;
}

}  // namespace

BENCHMARK(BM_BandRegionsThroughExportsNoisy1000)->Unit(benchmark::kMillisecond)->Iterations(1);

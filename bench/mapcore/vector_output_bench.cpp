// A host's whole way to a GeoPackage through the core's C interface, on the
// noisy 1000 x 1000 grid of the engine benchmark: grid in, contours, and
// IsolithMapWriteVector (the band regions made, both layers written). Beside
// band_region_export_bench, which ends with the WKB in the host's hands, it
// shows what the writing costs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/fields/noisy_field.h"
#include "isolith_map.h"

namespace {

void BM_WriteVectorGpkgNoisy1000(benchmark::State& state) {
    static const bench::Field f = bench::MakeField(1000, 0.05);
    std::string folder = (std::filesystem::temp_directory_path() / "vector_output_bench_XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string file = folder + "/noisy.gpkg";
    int regions = 0, pieces = 0;
    for (auto _ : state) {
        IsolithMap* map = IsolithMapCreate(f.n, f.n, f.x.data(), f.x.data(), f.z.data(), nullptr, nullptr, nullptr);
        if (!map || IsolithMapContour(map, static_cast<int>(f.levels.size()), f.levels.data()) != 0 ||
            (regions = IsolithMapWriteVector(map, file.c_str(), nullptr, nullptr, nullptr)) < 0) {
            state.SkipWithError(IsolithMapLastError());
            IsolithMapDelete(map);
            break;
        }
        IsolithMapCounts(map, nullptr, nullptr, &pieces);
        IsolithMapDelete(map);
    }
    std::error_code error;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file, error)) / 1e6;
    std::filesystem::remove_all(folder, error);
    state.counters["bands"] = regions;
    state.counters["isoline_pieces"] = pieces;
}

}  // namespace

BENCHMARK(BM_WriteVectorGpkgNoisy1000)->Unit(benchmark::kMillisecond)->Iterations(1);

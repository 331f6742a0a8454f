// The cost of labels that keep clear on the noisy 1000 x 1000 field with 20
// levels at 800 x 800 pixels: the lines drawn one by one with their own
// labels, the same lines in one pass with the labels kept clear (without a
// halo, and with one of 1 and 2 pixels round each label), and the placement
// alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/fields/noisy_field.h"
#include "isolith/canvas/canvas.h"
#include "isolith/session/working_object.h"

namespace isolith {
namespace {

// The field's isoline pieces as a host hands them over in one pass.
struct NoisyLines {
    NoisyLines() {
        const bench::Field f = bench::MakeField(1000, 0.05);
        GContourPolygon object;
        object.SetGrid(f.n, f.n, f.x.data(), f.x.data(), f.z.data(), nullptr);
        object.CalculateContours(static_cast<int>(f.levels.size()), f.levels.data());
        for (int p = 0; p < object.PolylinesCount(); ++p) {
            int n = 0;
            double level = 0;
            object.GetPolylineParameter(p, &n, &level);
            const std::size_t at = xs.size();
            xs.resize(at + static_cast<std::size_t>(n));
            ys.resize(at + static_cast<std::size_t>(n));
            object.GetPolylineVertices(p, &n, xs.data() + at, ys.data() + at);
            counts.push_back(n);
            values.push_back(level);
        }
    }
    int Lines() const { return static_cast<int>(counts.size()); }
    std::vector<int> counts;
    std::vector<double> xs, ys, values;
};

const NoisyLines& Lines() {
    static const NoisyLines lines;
    return lines;
}

void StartCanvas(GCanvas& canvas) {
    canvas.SetSize(800, 800);
    canvas.MemoryDraw();
    canvas.SetLimits(0, 0, 10, 10);
}

void Draw(benchmark::State& state, bool keepClear, int haloWidth = 0) {
    const NoisyLines& lines = Lines();
    GCanvas canvas;
    StartCanvas(canvas);
    canvas.SetLabelKeepClear(keepClear);
    canvas.SetLabelHalo(haloWidth, 0xFFFFFF);
    for (auto _ : state)
        canvas.DrawContours(lines.Lines(), lines.counts.data(), lines.xs.data(), lines.ys.data(), lines.values.data());
    state.counters["lines"] = lines.Lines();
    state.counters["vertices"] = static_cast<double>(lines.xs.size());
}

void BM_NoisyLinesOneByOne(benchmark::State& state) {
    Draw(state, false);
}

void BM_NoisyLinesKeptClear(benchmark::State& state) {
    Draw(state, true);
}

void BM_NoisyLinesKeptClearWithHalo(benchmark::State& state) {
    Draw(state, true, static_cast<int>(state.range(0)));
}

void BM_NoisyLabelPlacement(benchmark::State& state) {
    const NoisyLines& lines = Lines();
    GCanvas canvas;
    StartCanvas(canvas);
    std::size_t labels = 0;
    for (auto _ : state)
        labels = canvas
                     .PlanClearLabels(lines.Lines(), lines.counts.data(), lines.xs.data(), lines.ys.data(),
                                      lines.values.data())
                     .size();
    state.counters["labels"] = static_cast<double>(labels);
}

BENCHMARK(BM_NoisyLinesOneByOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoisyLinesKeptClear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoisyLinesKeptClearWithHalo)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoisyLabelPlacement)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace isolith

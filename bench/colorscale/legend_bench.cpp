// Drawing the legend of a full default ramp on an 800 x 600 picture.
#include <benchmark/benchmark.h>

#include <memory>

#include "isolith/canvas/canvas.h"
#include "isolith/colorscale/color_scale.h"
#include "isolith/colorscale/legend_pass.h"

namespace {

void BM_Legend239Colors(benchmark::State& state) {
    isolith::GCanvas canvas;
    canvas.SetSize(800, 600);
    canvas.MemoryDraw();
    canvas.SetLimits(0, 0, 4, 3);
    auto scale = std::make_unique<isolith::GColorScale>();
    scale->SetColorCount(239);
    scale->SetLimits(-5, 20);
    for (auto _ : state) {
        // Each draw widens the margin; start every round from none.
        canvas.ResetSurface(800, 600);
        isolith::DrawLegend(*scale, canvas);
    }
}
BENCHMARK(BM_Legend239Colors)->Unit(benchmark::kMillisecond);

}  // namespace

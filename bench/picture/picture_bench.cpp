// Writing an 800 x 600 map picture to PNG and JPEG, and blending a layer over it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "isolith/canvas/canvas.h"

namespace {

using isolith::GCanvas;

// A picture with some structure, so the compressors have real work: bands
// of colour and a grid of lines.
void PaintPicture(GCanvas& canvas) {
    canvas.SetSize(800, 600);
    canvas.MemoryDraw();
    for (int band = 0; band < 20; ++band) {
        canvas.SetFillColor(static_cast<gdi::COLORREF>(0x00102030 * band) & 0x00FFFFFF);
        canvas.SetLineColor(canvas.GetFillColor());
        const int xs[4] = {0, 800, 800, 0};
        const int ys[4] = {band * 30, band * 30, band * 30 + 30, band * 30 + 30};
        canvas.FillPixelPolygon(xs, ys, 4);
    }
    canvas.SetLineColor(0);
    for (int x = 0; x < 800; x += 40) canvas.DrawPixelLine(x, 0, x + 200, 600);
}

// Named for this process, so that benchmarks of other checkouts running at
// the same time write files of their own.
std::string OutputPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name)).string();
}

void BM_WritePng800x600(benchmark::State& state) {
    GCanvas canvas;
    PaintPicture(canvas);
    const std::string path = OutputPath("isolith_bench.png");
    for (auto _ : state) benchmark::DoNotOptimize(canvas.WriteToPNG(path.c_str()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WritePng800x600)->Unit(benchmark::kMillisecond);

void BM_WriteJpeg800x600(benchmark::State& state) {
    GCanvas canvas;
    PaintPicture(canvas);
    const std::string path = OutputPath("isolith_bench.jpg");
    for (auto _ : state) benchmark::DoNotOptimize(canvas.WriteToJPG(path.c_str(), 75));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteJpeg800x600)->Unit(benchmark::kMillisecond);

void BM_LayerOver800x600(benchmark::State& state) {
    GCanvas canvas;
    PaintPicture(canvas);
    for (auto _ : state) {
        canvas.CreateTransparentLayer();
        canvas.SetLineColor(0x000000FF);
        for (int y = 0; y < 600; y += 20) canvas.DrawPixelLine(0, y, 800, y + 100);
        canvas.DrawTransparentLayer(128);
    }
}
BENCHMARK(BM_LayerOver800x600)->Unit(benchmark::kMillisecond);

}  // namespace

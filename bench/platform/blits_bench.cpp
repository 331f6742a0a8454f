// Block transfers at picture sizes: a background image stretched onto an
// 800 x 800 picture (enlarged and shrunk), a whole-picture copy into a layer
// and the layer's blend back.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/platform/bench_picture.h"
#include "platform/gdi.h"

namespace {

using namespace gdi;

using bench::Picture;

constexpr int kSize = Picture::kSize;

// A picture of varied pixels, their fourth bytes set.
void fillNoise(const Picture& picture) {
    for (int i = 0; i < kSize * kSize; ++i)
        picture.bits()[i] = 0x80000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
}

// A bottom-up 32-bit image of the given size.
struct Image {
    explicit Image(int width, int height) : pixels(static_cast<std::size_t>(width) * height) {
        info.bmiHeader = BITMAPINFOHEADER{40, width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 40503u);
    }
    BITMAPINFO info{};
    std::vector<std::uint32_t> pixels;
};

// Argument: the image's side; the picture is 800 x 800.
void BM_StretchImage(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Picture picture;
    Image image(side, side);
    SetStretchBltMode(picture.dc(), COLORONCOLOR);
    for (auto _ : state) {
        StretchDIBits(picture.dc(), 0, 0, kSize, kSize, 0, 0, side, side, image.pixels.data(), &image.info,
                      DIB_RGB_COLORS, SRCCOPY);
    }
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_StretchImage)->Arg(300)->Arg(800)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_CopyPicture(benchmark::State& state) {
    Picture picture, layer;
    fillNoise(picture);
    for (auto _ : state) BitBlt(layer.dc(), 0, 0, kSize, kSize, picture.dc(), 0, 0, SRCCOPY);
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_CopyPicture)->Unit(benchmark::kMillisecond);

void BM_BlendLayer(benchmark::State& state) {
    Picture picture, layer;
    fillNoise(layer);
    for (auto _ : state) {
        AlphaBlend(picture.dc(), 0, 0, kSize, kSize, layer.dc(), 0, 0, kSize, kSize,
                   BLENDFUNCTION{AC_SRC_OVER, 0, 128, AC_SRC_ALPHA});
    }
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_BlendLayer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

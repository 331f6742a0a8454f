#include "isolith/canvas/layer_alpha.h"

#include <cstddef>
#include <cstdint>

#include "isolith/canvas/dib_section.h"

namespace isolith {

namespace {

constexpr std::uint32_t kFourthByte = 0xFF000000u;

// Calls f on every pixel of a 32-bit store. 32-bit rows need no alignment
// bytes, so the pixels lie back to back.
template <class F>
void ForEachPixel(GDibSection& store, F f) {
    if (!store.bits || !store.header || store.header->bmiHeader.biBitCount != 32) return;
    if (store.width < 1 || store.height < 1) return;
    // Pending drawing must reach the pixels before they are read directly.
    gdi::GdiFlush();
    auto* pixel = static_cast<std::uint32_t*>(store.bits);
    const std::size_t count = static_cast<std::size_t>(store.width) * static_cast<std::size_t>(store.height);
    for (std::size_t i = 0; i < count; ++i) f(pixel[i]);
}

}  // namespace

void MarkLayerUntouched(GDibSection& store) {
    ForEachPixel(store, [](std::uint32_t& p) { p |= kFourthByte; });
}

void PrepareLayerAlpha(GDibSection& store) {
    ForEachPixel(store, [](std::uint32_t& p) { p = (p & kFourthByte) != 0 ? 0u : (p | kFourthByte); });
}

}  // namespace isolith

#include "isolith/bitmap/logical_palette.h"

#include <cstddef>

namespace isolith {

namespace {

constexpr int kMaxEntries = 256;

// The platform's palette record with its entry array extended to the most
// entries a palette of an 8-bit image can use.
struct FullLogicalPalette {
    gdi::WORD palVersion;
    gdi::WORD palNumEntries;
    gdi::PALETTEENTRY palPalEntry[kMaxEntries];
};
static_assert(offsetof(FullLogicalPalette, palPalEntry) == offsetof(gdi::LOGPALETTE, palPalEntry),
              "the extended record must share the platform record's layout");

}  // namespace

bool GLogicalPalette::Make(int count, const std::uint8_t* red, const std::uint8_t* green,
                           const std::uint8_t* blue) noexcept {
    Reset();
    if (count < 1 || count > kMaxEntries || !red) return false;
    if (!green) green = red;
    if (!blue) blue = green;
    FullLogicalPalette palette{};
    palette.palVersion = 0x300;
    palette.palNumEntries = static_cast<gdi::WORD>(count);
    for (int i = 0; i < count; ++i) palette.palPalEntry[i] = {red[i], green[i], blue[i], 0};
    handle_ = gdi::CreatePalette(reinterpret_cast<const gdi::LOGPALETTE*>(&palette));
    return handle_ != nullptr;
}

void GLogicalPalette::Reset() noexcept {
    if (handle_) gdi::DeleteObject(handle_);
    handle_ = nullptr;
}

}  // namespace isolith

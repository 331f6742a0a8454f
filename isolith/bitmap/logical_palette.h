#pragma once

#include <cstdint>

#include "platform/gdi.h"

namespace isolith {

// Owns one logical palette handle and deletes it when replaced or destroyed.
class GLogicalPalette {
public:
    GLogicalPalette() = default;
    ~GLogicalPalette() { Reset(); }
    GLogicalPalette(const GLogicalPalette&) = delete;
    GLogicalPalette& operator=(const GLogicalPalette&) = delete;

    // A palette of version 0x300 with `count` entries (at most 256) of red,
    // green and blue with flags 0. A missing green array is replaced by the
    // red one and a missing blue array by the green one, for greys. False
    // when the palette could not be made; the old one is gone either way.
    bool Make(int count, const std::uint8_t* red, const std::uint8_t* green, const std::uint8_t* blue) noexcept;
    void Reset() noexcept;

    gdi::HPALETTE Handle() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    gdi::HPALETTE handle_ = nullptr;
};

}  // namespace isolith

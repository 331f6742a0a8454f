// Ternary raster operations: the third byte of a raster-operation code is
// the truth table of the result over pattern (brush), source and destination
// bits, applied bit by bit to the stored pixel values.
#pragma once

#include <cstdint>

#include "platform/gdi.h"

namespace gdi {
namespace detail {

class RasterOp {
public:
    explicit RasterOp(DWORD rop) : code_(static_cast<std::uint8_t>(rop >> 16)) {}

    bool usesPattern() const { return (((code_ >> 4) ^ code_) & 0x0Fu) != 0; }
    bool usesSource() const { return (((code_ >> 2) ^ code_) & 0x33u) != 0; }
    bool usesDest() const { return (((code_ >> 1) ^ code_) & 0x55u) != 0; }
    bool copiesSource() const { return code_ == 0xCC; }

    std::uint32_t apply(std::uint32_t p, std::uint32_t s, std::uint32_t d) const {
        switch (code_) {
            case 0x00:
                return 0;
            case 0xCC:
                return s;
            case 0xF0:
                return p;
            case 0x55:
                return ~d;
            case 0xFF:
                return ~std::uint32_t{0};
            default:
                break;
        }
        // Bit i of the code is the result for pattern bit i & 4, source bit
        // i & 2 and destination bit i & 1.
        std::uint32_t result = 0;
        for (unsigned i = 0; i < 8; ++i) {
            if (((code_ >> i) & 1u) == 0) continue;
            result |= ((i & 4u) ? p : ~p) & ((i & 2u) ? s : ~s) & ((i & 1u) ? d : ~d);
        }
        return result;
    }

private:
    std::uint8_t code_;
};

}  // namespace detail
}  // namespace gdi

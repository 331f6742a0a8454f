// Reads a fuzz input from the front as little-endian fields. Past the end every
// field reads as zero, so any input is a complete program for a fuzz target.
// The seed writers in each fuzz folder (make_seeds.py) write the same layout.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace fuzzing {

class FuzzReader {
public:
    FuzzReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Done() const { return at_ >= size_; }

    std::uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }

    std::uint16_t U16() { return static_cast<std::uint16_t>(U8() | U8() << 8); }

    std::int32_t I32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(U8()) << (8 * i);
        std::int32_t s;
        std::memcpy(&s, &v, sizeof s);
        return s;
    }

    double RawDouble() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(U8()) << (8 * i);
        double d;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }

    // An int in [lo, hi] from one byte, or from four bytes when the byte is 255
    // (then any int at all, so the ends of the range are reachable).
    int Int(int lo, int hi) {
        const std::uint8_t b = U8();
        if (b == 255) return I32();
        return lo + static_cast<int>(b % static_cast<unsigned>(hi - lo + 1));
    }

    // An int in [lo, hi] only (two bytes), for settings whose cost grows with
    // the value, such as font heights, where the ends of the int range would
    // only measure how long the largest glyphs take to render.
    int IntWithin(int lo, int hi) { return lo + static_cast<int>(U16() % static_cast<unsigned>(hi - lo + 1)); }

    // A value with a selector byte: the special numbers a host may hand over,
    // a small multiple of a quarter, or any eight bytes.
    double Value() {
        static const double kSpecial[] = {
            std::numeric_limits<double>::quiet_NaN(),
            std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(),
            -1e20,
            0.0,
            -0.0,
            1.0,
            std::numeric_limits<double>::max(),
            -std::numeric_limits<double>::max(),
            std::numeric_limits<double>::denorm_min(),
            std::numeric_limits<double>::min(),
            1e20,
            1e-300,
            2147483647.5,
            -2147483648.5,
            1e308,
        };
        const std::uint8_t sel = U8();
        if (sel < 16) return kSpecial[sel];
        if (sel < 200) return (static_cast<int>(sel) - 108) * 0.25;
        return RawDouble();
    }

    // A string of at most maxLength bytes (a length byte, then the bytes).
    std::string String(std::size_t maxLength) {
        std::size_t n = U8() % (maxLength + 1);
        std::string s;
        while (n-- > 0) s.push_back(static_cast<char>(U8()));
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace fuzzing

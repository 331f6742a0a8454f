// The picture the platform benchmarks paint on: an 800 x 800 bottom-up
// 32-bit DIB section selected into a memory context, white.
#pragma once

#include <cstdint>

#include "platform/gdi.h"

namespace bench {

class Picture {
public:
    static constexpr int kSize = 800;

    Picture() {
        using namespace gdi;
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader = BITMAPINFOHEADER{40, kSize, kSize, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<std::uint32_t*>(bits);
        previous_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, kSize, kSize, WHITENESS);
    }
    ~Picture() {
        gdi::SelectObject(dc_, previous_);
        gdi::DeleteObject(bitmap_);
        gdi::DeleteDC(dc_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    gdi::HDC dc() const { return dc_; }
    std::uint32_t* bits() const { return bits_; }

private:
    gdi::HDC dc_;
    gdi::HBITMAP bitmap_;
    gdi::HGDIOBJ previous_;
    std::uint32_t* bits_;
};

}  // namespace bench

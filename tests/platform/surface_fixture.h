// A small 32-bit top-down DIB section selected into a memory context, with
// helpers to read its pixels back.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/gdi.h"

namespace gdi_test {

using namespace gdi;

class Surface32 {
public:
    Surface32(int width, int height, std::uint32_t fill = 0xFFFFFFFFu) : width_(width), height_(height) {
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<std::uint32_t*>(bits);
        previous_ = SelectObject(dc_, bitmap_);
        for (int i = 0; i < width * height; ++i) bits_[i] = fill;
    }
    ~Surface32() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Surface32(const Surface32&) = delete;
    Surface32& operator=(const Surface32&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t raw(int x, int y) const { return bits_[y * width_ + x]; }
    std::uint32_t* bits() const { return bits_; }
    // As a colour reference.
    COLORREF color(int x, int y) const {
        const std::uint32_t v = raw(x, y);
        return RGB(static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v));
    }
    void clear(std::uint32_t fill) {
        for (int i = 0; i < width_ * height_; ++i) bits_[i] = fill;
    }
    // One character per pixel: '#' where the colour differs from background,
    // '.' elsewhere; rows separated by '\n'.
    std::string map(COLORREF background) const {
        std::string out;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) out += color(x, y) == background ? '.' : '#';
            out += '\n';
        }
        return out;
    }
    int count(COLORREF c) const {
        int n = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) n += color(x, y) == c ? 1 : 0;
        return n;
    }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

// Selects an object for the lifetime of the scope and deletes it after.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), previous_(SelectObject(dc, object)) {}
    ~Selected() {
        SelectObject(dc_, previous_);
        DeleteObject(object_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ previous_;
};

// Joins rows into the map format of Surface32::map.
inline std::string rows(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace gdi_test

#pragma once

#include <cstdint>
#include <vector>

#include "isolith/canvas/canvas.h"
#include "platform/gdi.h"

namespace isolith::testing {

// The off-screen picture of a canvas, read back through the graphics layer
// as colour references (0x00BBGGRR), top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<gdi::COLORREF> pixels;

    gdi::COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int Count(gdi::COLORREF color) const {
        int n = 0;
        for (gdi::COLORREF p : pixels) n += p == color;
        return n;
    }
    // Pixels of the colour inside the rectangle [left, right) x [top, bottom).
    int CountIn(gdi::COLORREF color, int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += At(x, y) == color;
        return n;
    }
};

inline Picture Snapshot(const GCanvas& canvas) {
    Picture picture;
    gdi::BITMAP bitmap{};
    if (!canvas.memoryBitmap || gdi::GetObjectA(canvas.memoryBitmap, sizeof bitmap, &bitmap) == 0) return picture;
    gdi::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap.bmWidth;
    info.bmiHeader.biHeight = -bitmap.bmHeight;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = gdi::BI_RGB;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(bitmap.bmWidth) * bitmap.bmHeight * 4);
    const int rows = gdi::GetDIBits(canvas.memoryDC, canvas.memoryBitmap, 0, static_cast<gdi::UINT>(bitmap.bmHeight),
                                    bytes.data(), &info, gdi::DIB_RGB_COLORS);
    if (rows != bitmap.bmHeight) return picture;
    picture.width = bitmap.bmWidth;
    picture.height = bitmap.bmHeight;
    picture.pixels.resize(bytes.size() / 4);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = gdi::RGB(bytes[4 * i + 2], bytes[4 * i + 1], bytes[4 * i]);
    return picture;
}

// A canvas drawing off screen into a picture of width x height pixels whose
// world limits are (0, 0) to (width, height): one pixel per unit, Y up.
inline void StartPicture(GCanvas& canvas, int width, int height) {
    canvas.SetSize(width, height);
    canvas.MemoryDraw();
    canvas.SetLimits(0, 0, width, height);
}

constexpr gdi::COLORREF kWhite = 0xFFFFFF;
constexpr gdi::COLORREF kBlack = 0x000000;
constexpr gdi::COLORREF kRed = 0x0000FF;
constexpr gdi::COLORREF kGreen = 0x00FF00;
constexpr gdi::COLORREF kBlue = 0xFF0000;
constexpr gdi::COLORREF kGrey = 0x808080;

}  // namespace isolith::testing

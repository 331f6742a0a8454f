#pragma once

#include <utility>
#include <vector>

#include "platform/gdi.h"

namespace isolith::testing {

// Runs of rows (first, last) among rows 0 .. height - 1 that hold any
// non-white pixel in columns left ... right - 1 of the context.
inline std::vector<std::pair<int, int>> InkRows(gdi::HDC dc, int left, int right, int height) {
    std::vector<std::pair<int, int>> groups;
    bool inGroup = false;
    for (int y = 0; y < height; ++y) {
        bool ink = false;
        for (int x = left; x < right && !ink; ++x) ink = gdi::GetPixel(dc, x, y) != 0x00FFFFFF;
        if (ink && !inGroup) groups.push_back({y, y});
        if (ink) groups.back().second = y;
        inGroup = ink;
    }
    return groups;
}

}  // namespace isolith::testing

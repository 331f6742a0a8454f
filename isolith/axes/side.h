#pragma once

namespace isolith {

// Side codes of the axes as the host sees them.
enum AxisSide : int { kSideLeft = 3, kSideRight = 4, kSideTop = 5, kSideBottom = 6 };

// "left", "right", "top" or "bottom" in any mix of capitals gives its side
// code; anything else, a name of more than 56 characters or none gives -1.
int ParseSide(const char* name);

inline bool IsVerticalSide(int side) {
    return side == kSideLeft || side == kSideRight;
}

}  // namespace isolith

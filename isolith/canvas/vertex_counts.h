#pragma once

#include <climits>
#include <cstdint>
#include <optional>

namespace isolith {

// The vertex total of lines handed over as one count per line: none when the
// line count is negative, the counts are missing, a count is below minimum or
// the total passes the int range, which the vertex arrays' indices use. A
// host's counts are read once each, before any vertex. Any thread.
inline std::optional<int> VertexTotal(int lines, const int* counts, int minimum) {
    if (lines < 0 || (lines > 0 && !counts)) return std::nullopt;
    std::int64_t total = 0;
    for (int p = 0; p < lines; ++p) {
        if (counts[p] < minimum) return std::nullopt;
        total += counts[p];
        if (total > INT_MAX) return std::nullopt;
    }
    return static_cast<int>(total);
}

}  // namespace isolith

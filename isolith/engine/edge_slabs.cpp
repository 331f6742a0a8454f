/*
 * Speeds up repeated point tests on one polygon by sorting its edges into horizontal slabs. The
 * constructor counts the edges of each slab, turns the counts into start positions and then files
 * the edge numbers. Contains reads just the slab of the point's y, and takes coordinates from the
 * line passed in, which must therefore be the unchanged line the slabs were built from.
 */
#include "isolith/engine/edge_slabs.h"

#include <algorithm>
#include <cmath>

namespace isolith {

EdgeSlabs::EdgeSlabs(const GLine& line) {
    const int n = line.vertexCount;
    yMin = line.bounds.yMin;
    const double height = line.bounds.yMax - line.bounds.yMin;
    // About four vertices per slab; fewer slabs when the edges would span
    // so many that the table outgrows eight entries per edge.
    for (slabCount = std::max(1, n / 4);; slabCount = std::max(1, slabCount / 2)) {
        // With scale 0 every y maps to slab 0, which then holds all the edges that are not
        // horizontal.
        scale = height > 0 && std::isfinite(height) ? slabCount / height : 0.0;
        starts.assign(static_cast<size_t>(slabCount) + 1, 0);
        long long total = 0;
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const double a = line.ys[i], b = line.ys[j];
            if (!(a != b)) continue;  // horizontal edges never count
            const int s0 = SlabOf(std::min(a, b)), s1 = SlabOf(std::max(a, b));
            total += s1 - s0 + 1;
            // Counted one place ahead so that the running sum gives starts: counts 2, 0, 3 become
            // 0, 2, 2, 5.
            for (int s = s0; s <= s1; ++s) ++starts[static_cast<size_t>(s) + 1];
        }
        // With 64 vertices the first try has 16 slabs. If all 64 edges spanned them, 1024 entries
        // would exceed 512, and the next try with 8 slabs would fit exactly.
        if (total <= 8LL * n || slabCount == 1) break;
    }
    for (int s = 0; s < slabCount; ++s) starts[static_cast<size_t>(s) + 1] += starts[static_cast<size_t>(s)];
    edges.resize(static_cast<size_t>(starts.back()));
    std::vector<int> fill(starts.begin(), starts.end() - 1);
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const double a = line.ys[i], b = line.ys[j];
        // Must skip the same edges as the counting pass, or the fill positions would run into the
        // next slab.
        if (!(a != b)) continue;
        const int s0 = SlabOf(std::min(a, b)), s1 = SlabOf(std::max(a, b));
        for (int s = s0; s <= s1; ++s) edges[static_cast<size_t>(fill[static_cast<size_t>(s)]++)] = i;
    }
}

// Monotone in y, so an edge is filed in every slab its Y span reaches.
int EdgeSlabs::SlabOf(double y) const {
    const double at = (y - yMin) * scale;
    if (!(at > 0)) return 0;
    // The top bound itself scales to slabCount, one past the end, so it is held in the last slab.
    return at >= slabCount - 1 ? slabCount - 1 : static_cast<int>(at);
}

bool EdgeSlabs::Contains(const GLine& line, double x, double y) const {
    if (line.vertexCount < 3) return false;
    const double* xs = line.xs;
    const double* ys = line.ys;
    const int last = line.vertexCount - 1;
    const int s = SlabOf(y);
    bool inside = false;
    for (int e = starts[static_cast<size_t>(s)]; e < starts[static_cast<size_t>(s) + 1]; ++e) {
        const int i = edges[static_cast<size_t>(e)];
        const int j = i == 0 ? last : i - 1;
        // An edge includes its lower end but not its upper one, so a vertex where the outline
        // passes upward through y counts once.
        if ((y >= ys[i] && ys[j] > y) || (y >= ys[j] && ys[i] > y)) {
            if ((xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) + xs[i] > x) inside = !inside;
        }
    }
    return inside;
}

}  // namespace isolith

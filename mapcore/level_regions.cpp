#include "mapcore/level_regions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "mapcore/box_grid.h"
#include "mapcore/vertex_cleaning.h"

namespace mapcore {
namespace {

Box BoundsOf(const VertexList& ring) {
    Box b{ring.x[0], ring.y[0], ring.x[0], ring.y[0]};
    for (std::size_t i = 1; i < ring.size(); ++i) {
        b.xMin = std::min(b.xMin, ring.x[i]);
        b.xMax = std::max(b.xMax, ring.x[i]);
        b.yMin = std::min(b.yMin, ring.y[i]);
        b.yMax = std::max(b.yMax, ring.y[i]);
    }
    return b;
}

// Even-odd point test of one closed ring. Long rings (a level's main outline
// can have a million vertices) keep their edges in horizontal slabs, so a
// test reads only the edges at the point's height.
class RingTest {
public:
    RingTest(const VertexList& ring, const Box& box) : ring_(ring), box_(box) {
        const std::size_t edges = ring.size() - 1;
        if (edges < 64) return;
        slabs_ = static_cast<int>(std::min<std::size_t>(edges / 4, 1 << 16));
        std::vector<std::size_t> counts(static_cast<std::size_t>(slabs_) + 1, 0);
        auto each = [&](std::size_t e, auto&& visit) {
            const auto [lo, hi] = std::minmax(ring.y[e], ring.y[e + 1]);
            for (int s = Slab(lo); s <= Slab(hi); ++s) visit(static_cast<std::size_t>(s));
        };
        for (std::size_t e = 0; e < edges; ++e) each(e, [&](std::size_t s) { ++counts[s + 1]; });
        for (std::size_t s = 1; s < counts.size(); ++s) counts[s] += counts[s - 1];
        start_ = counts;
        edges_.resize(counts.back());
        for (std::size_t e = 0; e < edges; ++e) each(e, [&](std::size_t s) { edges_[counts[s]++] = e; });
    }

    bool Contains(double x, double y) const {
        bool inside = false;
        auto edge = [&](std::size_t e) {
            const double xi = ring_.x[e], yi = ring_.y[e], xj = ring_.x[e + 1], yj = ring_.y[e + 1];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        };
        if (slabs_ == 0) {
            for (std::size_t e = 0; e + 1 < ring_.size(); ++e) edge(e);
        } else {
            const std::size_t s = static_cast<std::size_t>(Slab(y));
            for (std::size_t k = start_[s]; k < start_[s + 1]; ++k) edge(edges_[k]);
        }
        return inside;
    }

private:
    int Slab(double y) const {
        const double t = (y - box_.yMin) / (box_.yMax - box_.yMin) * slabs_;
        if (!(t >= 0.0)) return 0;
        return t >= slabs_ ? slabs_ - 1 : static_cast<int>(t);
    }

    const VertexList& ring_;
    Box box_;
    int slabs_ = 0;
    std::vector<std::size_t> start_, edges_;
};

}  // namespace

std::vector<RegionPolygon> LevelRegion(std::vector<VertexList> rings) {
    rings.erase(std::remove_if(rings.begin(), rings.end(), [](VertexList& r) { return !CleanRing(r); }), rings.end());
    const std::size_t n = rings.size();
    std::vector<Box> boxes(n);
    std::vector<double> areas(n);
    for (std::size_t i = 0; i < n; ++i) {
        boxes[i] = BoundsOf(rings[i]);
        areas[i] = std::fabs(TwiceSignedArea(rings[i]));
    }
    // Larger rings first: a ring's encloser is larger, so its depth is known
    // by the time the ring inside it is placed.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return areas[a] != areas[b] ? areas[a] > areas[b] : a < b; });
    const BoxGrid grid(boxes);
    std::vector<std::unique_ptr<RingTest>> tests(n);
    std::vector<long long> parent(n, -1);
    std::vector<int> depth(n, 0);
    std::vector<std::size_t> candidates;
    for (std::size_t r : order) {
        candidates.clear();
        // The middle of the first edge stands for the ring: rings may touch
        // at a vertex, never along an edge, so it lies on no other ring.
        const double px = 0.5 * (rings[r].x[0] + rings[r].x[1]), py = 0.5 * (rings[r].y[0] + rings[r].y[1]);
        grid.NearPoint(px, py, [&](std::size_t c) {
            if (c != r && areas[c] > areas[r] && boxes[c].Contains(boxes[r])) candidates.push_back(c);
        });
        // The smallest enclosing ring is the direct one, since rings do not cross.
        std::sort(candidates.begin(), candidates.end(),
                  [&](std::size_t a, std::size_t b) { return areas[a] != areas[b] ? areas[a] < areas[b] : a < b; });
        for (std::size_t c : candidates) {
            if (!tests[c]) tests[c] = std::make_unique<RingTest>(rings[c], boxes[c]);
            if (tests[c]->Contains(px, py)) {
                parent[r] = static_cast<long long>(c);
                depth[r] = depth[c] + 1;
                break;
            }
        }
    }

    std::vector<RegionPolygon> polygons;
    std::vector<long long> polygonOf(n, -1);
    auto oriented = [&](std::size_t i, bool counterClockwise) {
        VertexList ring = std::move(rings[i]);
        Orient(ring, counterClockwise);
        return ring;
    };
    for (std::size_t r : order)
        if (depth[r] % 2 == 0) {
            polygonOf[r] = static_cast<long long>(polygons.size());
            polygons.push_back({oriented(r, true), {}});
        }
    for (std::size_t r : order)
        if (depth[r] % 2 == 1)
            polygons[static_cast<std::size_t>(polygonOf[static_cast<std::size_t>(parent[r])])].holes.push_back(
                oriented(r, false));
    return polygons;
}

}  // namespace mapcore

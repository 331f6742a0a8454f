#include "mapcore/vertex_cleaning.h"

#include <algorithm>
#include <cstddef>

namespace mapcore {
namespace {

struct Point {
    double x, y;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

// b turns straight back from the way a came: a, b and c lie on one line and
// c is not beyond b (a == c included). Exact arithmetic matters here only for
// points on the grid's node lines, where the products are exact.
bool IsSpike(const Point& a, const Point& b, const Point& c) {
    const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
    return ux * vy - uy * vx == 0.0 && ux * vx + uy * vy < 0.0;
}

}  // namespace

double TwiceSignedArea(const VertexList& ring) {
    const std::size_t n = ring.size();
    double sum = 0.0;
    for (std::size_t i = 0, j = n ? n - 1 : 0; i < n; j = i++) sum += (ring.x[j] - ring.x[i]) * (ring.y[j] + ring.y[i]);
    return sum;
}

bool CleanRing(VertexList& ring) {
    std::vector<Point> kept;
    kept.reserve(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point p{ring.x[i], ring.y[i]};
        if (!kept.empty() && kept.back() == p) continue;
        while (kept.size() >= 2 && IsSpike(kept[kept.size() - 2], kept.back(), p)) kept.pop_back();
        if (!kept.empty() && kept.back() == p) continue;
        kept.push_back(p);
    }
    // The same rules across the seam between the last vertex and the first.
    bool changed = true;
    while (changed && kept.size() >= 3) {
        changed = false;
        const std::size_t n = kept.size();
        if (kept[n - 1] == kept[0] || IsSpike(kept[n - 2], kept[n - 1], kept[0])) {
            kept.pop_back();
            changed = true;
        } else if (IsSpike(kept[n - 1], kept[0], kept[1])) {
            kept.erase(kept.begin());
            changed = true;
        }
    }
    if (kept.size() < 3) return false;
    ring.x.resize(kept.size() + 1);
    ring.y.resize(kept.size() + 1);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ring.x[i] = kept[i].x;
        ring.y[i] = kept[i].y;
    }
    ring.x.back() = kept[0].x;
    ring.y.back() = kept[0].y;
    return TwiceSignedArea(ring) != 0.0;
}

void Orient(VertexList& ring, bool counterClockwise) {
    if ((TwiceSignedArea(ring) > 0.0) == counterClockwise) return;
    std::reverse(ring.x.begin(), ring.x.end());
    std::reverse(ring.y.begin(), ring.y.end());
}

bool CleanLine(VertexList& line) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (kept > 0 && line.x[kept - 1] == line.x[i] && line.y[kept - 1] == line.y[i]) continue;
        line.x[kept] = line.x[i];
        line.y[kept] = line.y[i];
        ++kept;
    }
    line.x.resize(kept);
    line.y.resize(kept);
    return kept >= 2;
}

}  // namespace mapcore

#include "platform/geometry/polygon_scan.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gdi {
namespace detail {
namespace {

__extension__ typedef __int128 Wide;

// An edge from its upper to its lower end; it crosses rows [top, bottom).
// Along the rows it keeps, exactly, the first pixel whose sample point
// (x, y) is at or right of it: ceil(N / D) with
//   N = dy x0 + (y - y0) dx,  D = dy,
// held as N = whole * D + rest (0 <= rest < D) and stepped by dx a row, so
// no row needs a division.
struct Edge {
    Edge(WidePoint a, WidePoint b, int dir)
        : top(a.y), bottom(b.y), x0(a.x), y0(a.y), dx(b.x - a.x), dy(b.y - a.y), direction(dir) {}

    std::int64_t top;
    std::int64_t bottom;
    std::int64_t x0, y0, dx, dy;
    int direction;                             // +1 when the polygon runs downward along it
    std::int64_t whole = 0, rest = 0;          // current row
    std::int64_t wholeStep = 0, restStep = 0;  // per row: dx = wholeStep * D + restStep

    std::int64_t boundary() const { return whole + (rest > 0 ? 1 : 0); }

    void start(std::int64_t y) {
        // Coordinates of moderate size keep N within 64 bits; far-away ones
        // take the wide path.
        constexpr std::int64_t kSmall = std::int64_t{1} << 30;
        if (x0 > -kSmall && x0 < kSmall && dx > -kSmall && dx < kSmall && dy < kSmall && y - y0 < kSmall) {
            split(dy * x0 + (y - y0) * dx, dy, whole, rest);
        } else {
            const Wide n = Wide{dy} * x0 + Wide{y - y0} * dx;
            Wide w = n / dy, r = n % dy;
            if (r < 0) {
                r += dy;
                --w;
            }
            whole = static_cast<std::int64_t>(w);
            rest = static_cast<std::int64_t>(r);
        }
        split(dx, dy, wholeStep, restStep);
    }
    // n = w * d + r with 0 <= r < d (d > 0).
    static void split(std::int64_t n, std::int64_t d, std::int64_t& w, std::int64_t& r) {
        w = n / d;
        r = n % d;
        if (r < 0) {
            r += d;
            --w;
        }
    }
    void next() {
        whole += wholeStep;
        rest += restStep;
        if (rest >= dy) {
            rest -= dy;
            ++whole;
        }
    }
};

struct Crossing {
    std::int64_t x;  // first pixel right of the edge
    int direction;
};

struct Scratch {
    std::vector<Edge> edges;
    std::vector<Edge*> order;
    std::vector<Edge*> active;
    std::vector<Crossing> crossings;
};

// Adds the edges of one closed ring (its last vertex joins its first);
// horizontal edges cross no row and are left out.
template <class Vertex>
void addRing(const Vertex* points, std::size_t count, std::vector<Edge>& edges, std::int64_t& minY,
             std::int64_t& maxY) {
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& p = points[i];
        const Vertex& q = points[i + 1 < count ? i + 1 : 0];
        WidePoint a{p.x, p.y}, b{q.x, q.y};
        if (a.y == b.y) continue;
        int direction = 1;
        if (a.y > b.y) {
            std::swap(a, b);
            direction = -1;
        }
        edges.emplace_back(a, b, direction);
        minY = std::min<std::int64_t>(minY, a.y);
        maxY = std::max<std::int64_t>(maxY, b.y);
    }
}

// Rings are taken together: the fill mode decides each pixel from the
// crossings of every ring's edges, so a ring inside another is a hole by the
// alternate rule.
template <class Vertex, class Count>
void scan(const Vertex* points, const Count* counts, std::size_t rings, int fillMode, int rowTop, int rowBottom,
          SpanSink& sink) {
    if (points == nullptr || counts == nullptr || rowTop >= rowBottom) return;
    // Reused between calls: polygons come by the thousand.
    thread_local Scratch scratch;
    std::vector<Edge>& edges = scratch.edges;
    edges.clear();
    std::int64_t minY = INT64_MAX, maxY = INT64_MIN;
    const Vertex* ring = points;
    for (std::size_t r = 0; r < rings; ++r) {
        const auto count = static_cast<std::size_t>(counts[r]);
        addRing(ring, count, edges, minY, maxY);
        ring += count;
    }
    if (edges.empty()) return;
    const std::int64_t first = std::max<std::int64_t>(minY, rowTop);
    const std::int64_t last = std::min<std::int64_t>(maxY, rowBottom);
    if (first >= last) return;

    std::vector<Edge*>& order = scratch.order;
    order.clear();
    for (Edge& e : edges) {
        if (e.bottom > first && e.top < last) order.push_back(&e);
    }
    std::sort(order.begin(), order.end(), [](const Edge* p, const Edge* q) { return p->top < q->top; });
    std::vector<Edge*>& active = scratch.active;
    std::vector<Crossing>& crossings = scratch.crossings;
    active.clear();
    std::size_t next = 0;
    for (std::int64_t y = first; y < last; ++y) {
        while (next < order.size() && order[next]->top <= y) {
            order[next]->start(y);
            active.push_back(order[next++]);
        }
        crossings.clear();
        std::size_t kept = 0;
        for (Edge* e : active) {
            if (e->bottom <= y) continue;
            active[kept++] = e;
            crossings.push_back(Crossing{e->boundary(), e->direction});
            e->next();
        }
        active.resize(kept);
        // Insertion sort: the order changes little from row to row. Pixel x is
        // right of exactly the edges whose boundary is at most x, so ties may
        // come in any order.
        for (std::size_t i = 1; i < crossings.size(); ++i) {
            const Crossing c = crossings[i];
            std::size_t j = i;
            while (j > 0 && crossings[j - 1].x > c.x) {
                crossings[j] = crossings[j - 1];
                --j;
            }
            crossings[j] = c;
        }
        const int row = static_cast<int>(y);
        if (fillMode == WINDING) {
            int winding = 0;
            std::int64_t start = 0;
            for (const Crossing& c : crossings) {
                const int before = winding;
                winding += c.direction;
                if (before == 0 && winding != 0) {
                    start = c.x;
                } else if (before != 0 && winding == 0 && start < c.x) {
                    sink.span(row, start, c.x);
                }
            }
        } else {
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                if (crossings[i].x < crossings[i + 1].x) sink.span(row, crossings[i].x, crossings[i + 1].x);
            }
        }
    }
}

}  // namespace

void scanPolygon(const POINT* points, std::size_t count, int fillMode, int rowTop, int rowBottom, SpanSink& sink) {
    if (count >= 3) scan(points, &count, 1, fillMode, rowTop, rowBottom, sink);
}

void scanPolygon(const WidePoint* points, std::size_t count, int fillMode, int rowTop, int rowBottom, SpanSink& sink) {
    if (count >= 3) scan(points, &count, 1, fillMode, rowTop, rowBottom, sink);
}

void scanPolygonSet(const POINT* points, const int* counts, std::size_t rings, int fillMode, int rowTop, int rowBottom,
                    SpanSink& sink) {
    scan(points, counts, rings, fillMode, rowTop, rowBottom, sink);
}

}  // namespace detail
}  // namespace gdi

#include "platform/polygon_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gdi {
namespace detail {
namespace {

// An edge from its upper to its lower end; it crosses the centres of rows
// [top, bottom).
struct Edge {
  double x0;
  double y0;
  double dx;
  double dy;
  std::int64_t top;
  std::int64_t bottom;
  int direction;  // +1 when the polygon runs downward along it
};

struct Crossing {
  double x;
  int direction;
};

// First pixel whose centre is at or right of x.
std::int64_t firstPixelAtOrRight(double x) { return static_cast<std::int64_t>(std::ceil(x - 0.5)); }

}  // namespace

void scanPolygon(const POINT* points, std::size_t count, int fillMode, int rowTop, int rowBottom,
                 SpanSink& sink) {
  if (points == nullptr || count < 3 || rowTop >= rowBottom) return;
  std::vector<Edge> edges;
  edges.reserve(count);
  std::int64_t minY = INT64_MAX, maxY = INT64_MIN;
  for (std::size_t i = 0; i < count; ++i) {
    POINT a = points[i];
    POINT b = points[(i + 1) % count];
    if (a.y == b.y) continue;
    int direction = 1;
    if (a.y > b.y) {
      std::swap(a, b);
      direction = -1;
    }
    // Centres y + 0.5 in [a.y, b.y) are the rows a.y .. b.y - 1.
    edges.push_back(Edge{double(a.x), double(a.y), double(b.x) - double(a.x), double(b.y) - double(a.y),
                         a.y, b.y, direction});
    minY = std::min<std::int64_t>(minY, a.y);
    maxY = std::max<std::int64_t>(maxY, b.y);
  }
  if (edges.empty()) return;
  const std::int64_t first = std::max<std::int64_t>(minY, rowTop);
  const std::int64_t last = std::min<std::int64_t>(maxY, rowBottom);
  if (first >= last) return;

  std::sort(edges.begin(), edges.end(), [](const Edge& p, const Edge& q) { return p.top < q.top; });
  std::vector<const Edge*> active;
  std::vector<Crossing> crossings;
  std::size_t next = 0;
  for (std::int64_t y = first; y < last; ++y) {
    while (next < edges.size() && edges[next].top <= y) active.push_back(&edges[next++]);
    active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return e->bottom <= y; }),
                 active.end());
    crossings.clear();
    const double centre = double(y) + 0.5;
    for (const Edge* e : active) {
      // Multiply before dividing: exact at the ties that matter for
      // coordinates of moderate size, and the same for both polygons that
      // share the edge.
      crossings.push_back(Crossing{e->x0 + (centre - e->y0) * e->dx / e->dy, e->direction});
    }
    // Insertion sort: the order changes little from row to row.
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
      double start = 0.0;
      for (const Crossing& c : crossings) {
        const int before = winding;
        winding += c.direction;
        if (before == 0 && winding != 0) {
          start = c.x;
        } else if (before != 0 && winding == 0) {
          sink.span(row, firstPixelAtOrRight(start), firstPixelAtOrRight(c.x));
        }
      }
    } else {
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        sink.span(row, firstPixelAtOrRight(crossings[i].x), firstPixelAtOrRight(crossings[i + 1].x));
    }
  }
}

}  // namespace detail
}  // namespace gdi

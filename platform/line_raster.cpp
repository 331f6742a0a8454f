#include "platform/line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gdi {
namespace detail {
namespace {

__extension__ typedef __int128 Wide;

Wide ceilDiv(Wide a, Wide b) {  // b > 0
  Wide q = a / b;
  if (a % b != 0 && a > 0) ++q;
  return q;
}

// Along the line, step i (0 <= i < n, n = the major extent) lands on the
// minor offset m(i) = floor((2 i d + c) / 2n), d the minor extent: the
// nearest pixel. A halfway point goes to the smaller minor coordinate (the
// pixel above, or left of, the line), whichever way the line runs, so
// c = n - 1 where the offsets grow the coordinate and c = n where they
// shrink it. Returns the first step with m(i) >= target.
Wide firstStepReaching(Wide target, std::int64_t d, std::int64_t n, std::int64_t c) {
  if (target <= 0) return 0;
  if (d == 0) return n;  // never reached
  return ceilDiv(2 * target * n - c, 2 * Wide{d});
}

}  // namespace

void cosmeticLine(POINT from, POINT to, const RECT& box, SpanSink& sink) {
  const std::int64_t dx = std::int64_t{to.x} - from.x, dy = std::int64_t{to.y} - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t d = xMajor ? std::llabs(dy) : std::llabs(dx);
  if (n == 0 || box.left >= box.right || box.top >= box.bottom) return;
  const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const std::int64_t major0 = xMajor ? from.x : from.y, minor0 = xMajor ? from.y : from.x;
  const std::int64_t majorLo = xMajor ? box.left : box.top, majorHi = xMajor ? box.right : box.bottom;
  const std::int64_t minorLo = xMajor ? box.top : box.left, minorHi = xMajor ? box.bottom : box.right;
  const std::int64_t c = minorStep > 0 ? n - 1 : n;

  Wide first = 0, last = n;
  const bool inside = from.x >= box.left && from.x < box.right && from.y >= box.top && from.y < box.bottom &&
                      to.x >= box.left && to.x < box.right && to.y >= box.top && to.y < box.bottom;
  if (!inside) {
    // Steps whose major coordinate lies in [majorLo, majorHi).
    if (majorStep > 0) {
      first = std::max<Wide>(first, majorLo - major0);
      last = std::min<Wide>(last, majorHi - major0);
    } else {
      first = std::max<Wide>(first, major0 - majorHi + 1);
      last = std::min<Wide>(last, major0 - majorLo + 1);
    }
    // Steps whose minor offset m keeps the minor coordinate in range; m
    // grows with i, so the allowed offsets [p, q) give a range of steps.
    const Wide p = minorStep > 0 ? Wide{minorLo} - minor0 : Wide{minor0} - minorHi + 1;
    const Wide q = minorStep > 0 ? Wide{minorHi} - minor0 : Wide{minor0} - minorLo + 1;
    if (q <= 0) return;
    first = std::max(first, firstStepReaching(p, d, n, c));
    last = std::min(last, firstStepReaching(q, d, n, c));
    if (first >= last) return;
  }

  // Walk with the remainder of 2 i d + c over 2n, which stays below 2n.
  std::int64_t m = 0, r = c;
  if (first > 0) {
    const Wide start = 2 * first * d + c;
    m = static_cast<std::int64_t>(start / (2 * Wide{n}));
    r = static_cast<std::int64_t>(start % (2 * Wide{n}));
  }
  const std::int64_t twoN = 2 * n, twoD = 2 * d;
  std::int64_t major = major0 + majorStep * static_cast<std::int64_t>(first);
  const std::int64_t count = static_cast<std::int64_t>(last - first);
  if (xMajor) {
    // Pixels of one row form a run, handed on as one span.
    std::int64_t runStart = major, runMinor = m;
    for (std::int64_t k = 0; k < count; ++k) {
      if (m != runMinor) {
        const std::int64_t end = major - majorStep;
        sink.span(static_cast<int>(minor0 + minorStep * runMinor), std::min(runStart, end),
                  std::max(runStart, end) + 1);
        runStart = major;
        runMinor = m;
      }
      major += majorStep;
      r += twoD;
      if (r >= twoN) {
        r -= twoN;
        ++m;
      }
    }
    const std::int64_t end = major - majorStep;
    sink.span(static_cast<int>(minor0 + minorStep * runMinor), std::min(runStart, end),
              std::max(runStart, end) + 1);
  } else {
    for (std::int64_t k = 0; k < count; ++k) {
      const std::int64_t x = minor0 + minorStep * m;
      sink.span(static_cast<int>(major), x, x + 1);
      major += majorStep;
      r += twoD;
      if (r >= twoN) {
        r -= twoN;
        ++m;
      }
    }
  }
}

namespace {

struct Interval {
  double lo = 1.0;
  double hi = 0.0;
  bool empty() const { return lo > hi; }
  void unite(double a, double b) {
    if (a > b) return;
    if (empty()) {
      lo = a;
      hi = b;
    } else {
      lo = std::min(lo, a);
      hi = std::max(hi, b);
    }
  }
};

// x such that lo <= k x + c <= hi, intersected into [a, b].
void restrict(double k, double c, double lo, double hi, double& a, double& b) {
  if (k == 0.0) {
    if (c < lo || c > hi) {
      a = 1.0;
      b = 0.0;
    }
    return;
  }
  double p = (lo - c) / k, q = (hi - c) / k;
  if (p > q) std::swap(p, q);
  a = std::max(a, p);
  b = std::min(b, q);
}

}  // namespace

void geometricLine(POINT from, POINT to, int width, const RECT& box, SpanSink& sink) {
  // Pixels are sampled a little below and right of their centres, so that
  // a centre exactly at distance width / 2 is inside on one side only: an
  // even width covers exactly that many rows or columns.
  constexpr double kBias = 1.0 / 64.0;
  const double r = width / 2.0;
  const double ax = from.x, ay = from.y, bx = to.x, by = to.y;
  const double dx = bx - ax, dy = by - ay;
  const double length2 = dx * dx + dy * dy;
  const double length = std::sqrt(length2);
  const double top = std::max(std::ceil(std::min(ay, by) - r - kBias), double(box.top));
  const double bottom = std::min(std::floor(std::max(ay, by) + r - kBias), double(box.bottom) - 1.0);
  for (double yy = top; yy <= bottom; yy += 1.0) {
    const double yc = yy + kBias;
    Interval row;
    for (const double* end : {&ax, &bx}) {
      const double ey = end == &ax ? ay : by;
      const double h2 = r * r - (yc - ey) * (yc - ey);
      if (h2 >= 0.0) {
        const double h = std::sqrt(h2);
        row.unite(*end - h, *end + h);
      }
    }
    if (length2 > 0.0) {
      // Projection onto the segment in [0, length^2], distance from its
      // line at most r: both linear in x along the row.
      double a = -HUGE_VAL, b = HUGE_VAL;
      restrict(dx, (yc - ay) * dy - ax * dx, 0.0, length2, a, b);
      restrict(dy / length, (-(yc - ay) * dx - ax * dy) / length, -r, r, a, b);
      row.unite(a, b);
    }
    if (row.empty()) continue;
    const double x0 = std::ceil(row.lo - kBias), x1 = std::floor(row.hi - kBias) + 1.0;
    if (x0 >= x1 || x1 <= box.left || x0 >= box.right) continue;
    sink.span(static_cast<int>(yy), static_cast<std::int64_t>(std::max(x0, double(box.left))),
              static_cast<std::int64_t>(std::min(x1, double(box.right))));
  }
}

}  // namespace detail
}  // namespace gdi

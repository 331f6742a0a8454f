#include "platform/geometry/line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/geometry/polygon_scan.h"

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

std::uint64_t isqrt(std::uint64_t v) {  // floor of the square root
    std::uint64_t r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(v)));
    while (r > 0 && r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

// The largest a of parity p with a^2 < k, or -1.
std::int64_t largestBelow(std::int64_t k, std::int64_t p) {
    if (k <= 0) return -1;
    std::int64_t a = static_cast<std::int64_t>(isqrt(static_cast<std::uint64_t>(k - 1)));
    if ((a & 1) != p) --a;
    return a >= p ? a : -1;
}

// The round end of a line of width w >= 2 at p: the disc of diameter w in
// the box [p - w/2, p - w/2 + w), as a midpoint circle of radius (w - 1) / 2
// traces it through the pixel centres. In doubled offsets from the box
// centre (a column A, a row B, both of the parity of R = w - 1), a point
// near the top of the circle (A <= B) is inside when A^2 + (B - 1)^2 < R^2,
// a point near its side (A > B) when (A - 1)^2 + B^2 < R^2; the top row
// always holds its middle.
void roundEnd(POINT p, int w, const RECT& box, SpanSink& sink) {
    const std::int64_t r = std::int64_t{w} - 1, parity = r & 1;
    const std::int64_t r2 = r * r;
    const std::int64_t top = std::max<std::int64_t>(p.y + (-r - parity) / 2, box.top);
    const std::int64_t bottom = std::min<std::int64_t>(p.y + (r - parity) / 2 + 1, box.bottom);
    for (std::int64_t y = top; y < bottom; ++y) {
        const std::int64_t b = std::llabs(2 * (y - p.y) + parity);
        const std::int64_t side = largestBelow(r2 - b * b, 1 - parity);  // A - 1 of the widest side point
        std::int64_t half =
            side >= 0 && side + 1 > b ? side + 1 : std::min(b, largestBelow(r2 - (b - 1) * (b - 1), parity));
        if (b == r) half = std::max(half, parity);
        if (half < 0) continue;
        sink.span(static_cast<int>(y), p.x + (-half - parity) / 2, p.x + (half - parity) / 2 + 1);
    }
}

std::int64_t awayFromZero(double v) {
    return static_cast<std::int64_t>(v > 0 ? std::ceil(v) : std::floor(v));
}
std::int64_t nearest(double v) {
    return static_cast<std::int64_t>(std::floor(v + 0.5));
}

}  // namespace

void geometricLine(POINT from, POINT to, int width, const RECT& box, SpanSink& sink) {
    if (box.left >= box.right || box.top >= box.bottom) return;
    const std::int64_t dx = std::int64_t{to.x} - from.x, dy = std::int64_t{to.y} - from.y;
    if (dx != 0 || dy != 0) {
        // The body: the segment moved by v and by -v, v perpendicular to it and
        // half the width long. The corner on the side of v's positive x (of
        // positive y for a horizontal line) is rounded away from the segment,
        // the other to the nearest point; halves go up. The result covers
        // exactly width rows across a horizontal line and width columns across
        // a vertical one.
        const double length = std::sqrt(double(dx) * double(dx) + double(dy) * double(dy));
        const double vx = double(-dy) * width / (2 * length), vy = double(dx) * width / (2 * length);
        const bool vAway = dy < 0 || (dy == 0 && dx > 0);
        const std::int64_t ax = vAway ? awayFromZero(vx) : nearest(vx), ay = vAway ? awayFromZero(vy) : nearest(vy);
        const std::int64_t bx = vAway ? nearest(-vx) : awayFromZero(-vx), by = vAway ? nearest(-vy) : awayFromZero(-vy);
        const WidePoint body[4] = {
            {from.x + ax, from.y + ay}, {to.x + ax, to.y + ay}, {to.x + bx, to.y + by}, {from.x + bx, from.y + by}};
        scanPolygon(body, 4, ALTERNATE, box.top, box.bottom, sink);
    }
    roundEnd(from, width, box, sink);
    roundEnd(to, width, box, sink);
}

}  // namespace detail
}  // namespace gdi

/*
 * Builds, grows and measures vertex lists whose coordinates lie in one of three places: behind the
 * object in its own block, inside another line's block, or in a heap array the line owns. The
 * reading methods go through xs and ys and need not know which. Appends move to storage of the
 * line's own, through Reserve, as soon as they would exceed capacity. FromPath and ViewOf set the
 * bounds, but appends leave them alone, so UpdateBounds must follow before bounds are read again.
 */
#include "isolith/engine/line.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <new>

namespace isolith {

std::unique_ptr<GLine> GLine::FromPath(int n, const CrossingPoint* points, Arena* arena) {
    if (n < 1 || !points) return nullptr;
    // One allocation for the object and both coordinate arrays: a
    // calculation makes a line per path, and allocations dominate the cost
    // of small lines. The vertices start at the next multiple of the
    // alignment of a double behind the object.
    constexpr size_t header = (sizeof(GLine) + alignof(double) - 1) / alignof(double) * alignof(double);
    static_assert(alignof(GLine) <= Arena::kAlignment, "an arena's pieces must hold a line");
    // Checked so that the size cannot wrap where size_t has 32 bits.
    if (static_cast<size_t>(n) > (SIZE_MAX - header) / (2 * sizeof(double))) throw std::bad_alloc();
    const size_t bytes = header + 2 * sizeof(double) * static_cast<size_t>(n);
    void* block = Block(bytes, arena);
    if (!block) throw std::bad_alloc();
    std::unique_ptr<GLine> line(::new (block) GLine());
    double* vertices = reinterpret_cast<double*>(reinterpret_cast<char*>(block) + header);
    // With n = 3 the xs take doubles 0 to 2 behind the header and the ys doubles 3 to 5.
    line->xs = vertices;
    line->ys = vertices + n;
    line->capacity = n;
    line->vertexCount = n;
    for (int i = 0; i < n; ++i) {
        line->xs[i] = points[i].x;
        line->ys[i] = points[i].y;
    }
    line->UpdateBounds();
    return line;
}

std::unique_ptr<GLine> GLine::ViewOf(const GLine& whole, int start, int n, Arena& arena) {
    // Subtracting n, rather than adding it to start, keeps the test from overflowing. With 5
    // vertices and n = 3, the last start allowed is 2.
    if (n < 1 || start < 0 || start > whole.vertexCount - n) return nullptr;
    std::unique_ptr<GLine> line(new (&arena) GLine());
    line->xs = whole.xs + start;
    line->ys = whole.ys + start;
    // No room beyond the viewed vertices: an append reserves storage of the
    // line's own before it writes.
    line->capacity = n;
    line->vertexCount = n;
    line->UpdateBounds();
    return line;
}

bool GLine::Reserve(int wanted) {
    if (wanted <= capacity) return true;
    // Both coordinate arrays live in one block, xs first.
    std::unique_ptr<double[]> grown(new (std::nothrow) double[2 * static_cast<size_t>(wanted)]);
    if (!grown) return false;
    // Copy before storage is replaced: xs and ys may point into the very block that the assignment
    // frees. The ys start at `wanted`, not at vertexCount, so growing from 4 to 8 puts them at
    // slot 8.
    std::copy(xs, xs + vertexCount, grown.get());
    std::copy(ys, ys + vertexCount, grown.get() + wanted);
    storage = std::move(grown);
    capacity = wanted;
    xs = storage.get();
    ys = storage.get() + wanted;
    return true;
}

int GLine::Allocate(int n) {
    // Clearing first sets capacity to 0, so Reserve has to take a new block and the caller's
    // writes cannot reach vertices viewed in another line. The old vertices are gone even when the
    // storage cannot be had.
    ClearVertices();
    if (n < 1 || !Reserve(n)) return -1;
    vertexCount = n;
    return n;
}

void GLine::ClearVertices() {
    storage.reset();
    xs = ys = nullptr;
    vertexCount = 0;
    capacity = 0;
}

int GLine::GetVertex(int i, double& x, double& y) const {
    if (i < 0 || i >= vertexCount) return -1;
    x = xs[i];
    y = ys[i];
    return 1;
}

int GLine::AppendVertex(double x, double y) {
    if (vertexCount > 0 && xs[vertexCount - 1] == x && ys[vertexCount - 1] == y) return vertexCount;
    if (vertexCount == INT_MAX) return vertexCount;
    if (vertexCount == capacity) {
        // Room goes 0, 4, 8, 16; a line made with exactly 3 vertices goes to 6. Doubling in 64
        // bits keeps a large capacity from overflowing before it is cut to INT_MAX.
        const long long doubled = std::max<long long>(4, 2LL * capacity);
        if (!Reserve(static_cast<int>(std::min<long long>(doubled, INT_MAX)))) return vertexCount;
    }
    xs[vertexCount] = x;
    ys[vertexCount] = y;
    return ++vertexCount;
}

bool GLine::CanAppendFrom(const GLine* other, int from, int to) {
    if (!other || other == this || from < 0 || to < 0 || from >= other->vertexCount || to >= other->vertexCount)
        return false;
    // At most other's whole vertex list is appended: make room once.
    const long long most = static_cast<long long>(vertexCount) + other->vertexCount;
    return most <= INT_MAX && Reserve(static_cast<int>(most));
}

int GLine::AppendRange(const GLine* other, int from, int to) {
    if (!CanAppendFrom(other, from, to)) return -1;
    const int last = other->vertexCount - 1;
    // Example: a unit square stored as vertices 0 to 4, with 4 repeating 0. From 3 to 1 the direct
    // way 3, 2, 1 measures 2, and so does the way round over 4 and 0, so the tie goes round.
    if (from != to && other->IsClosed()) {
        const int step = from < to ? 1 : -1;
        double direct = 0.0;
        for (int k = from; k != to; k += step) direct += other->Distance(k, k + step);
        const double round = from > to ? other->Length(0, to) + other->Length(from, last)
                                       : other->Length(0, from) + other->Length(to, last);
        // Written as a negation, so a length that is not a number also leads to the way round.
        if (!(round > direct)) {
            AppendVertex(other->xs[from], other->ys[from]);
            if (from > to) {
                // Both ways round cross the seam, where the first and last vertex are the same
                // point; AppendVertex drops the second of them.
                for (int k = from + 1; k <= last; ++k) AppendVertex(other->xs[k], other->ys[k]);
                for (int k = 0; k <= to; ++k) AppendVertex(other->xs[k], other->ys[k]);
            } else {
                for (int k = from - 1; k >= 0; --k) AppendVertex(other->xs[k], other->ys[k]);
                for (int k = last; k >= to; --k) AppendVertex(other->xs[k], other->ys[k]);
            }
            return vertexCount;
        }
    }
    // The room is already reserved, so the check repeated in AppendDirect allocates nothing.
    return AppendDirect(other, from, to);
}

int GLine::AppendDirect(const GLine* other, int from, int to) {
    if (!CanAppendFrom(other, from, to)) return -1;
    const int step = from < to ? 1 : -1;
    // The end test comes after the append, so `to` is included and from == to gives one vertex.
    for (int k = from;; k += step) {
        AppendVertex(other->xs[k], other->ys[k]);
        if (k == to) break;
    }
    return vertexCount;
}

bool GLine::IsClosed() const {
    // The comparison is exact, and a single vertex counts as closed.
    return vertexCount > 0 && xs[0] == xs[vertexCount - 1] && ys[0] == ys[vertexCount - 1];
}

int GLine::UpdateBounds() {
    if (vertexCount < 1) return -1;
    double xMin = xs[0], xMax = xs[0], yMin = ys[0], yMax = ys[0];
    for (int i = 1; i < vertexCount; ++i) {
        if (xs[i] < xMin) xMin = xs[i];
        if (xs[i] > xMax) xMax = xs[i];
        if (ys[i] < yMin) yMin = ys[i];
        if (ys[i] > yMax) yMax = ys[i];
    }
    bounds.Set(xMin, yMin, xMax, yMax);
    return 0;
}

bool GLine::ContainsPoint(double x, double y) const {
    if (vertexCount < 3) return false;
    bool inside = false;
    // j trails i and starts at the last vertex, so the closing edge is tested even when the first
    // vertex is not repeated at the end.
    for (int i = 0, j = vertexCount - 1; i < vertexCount; j = i++) {
        // An edge counts from its lower end up to, but not including, its upper end, so a ray
        // through a shared vertex is not counted twice where the outline passes on upwards.
        // Horizontal edges fail both tests, which keeps the division below from dividing by zero.
        if ((y >= ys[i] && ys[j] > y) || (y >= ys[j] && ys[i] > y)) {
            if ((xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) + xs[i] > x) inside = !inside;
        }
    }
    return inside;
}

bool GLine::ContainsFirstVertexOf(const GLine& other) const {
    if (other.vertexCount < 1) return true;
    return ContainsPoint(other.xs[0], other.ys[0]);
}

double GLine::Distance(int i, int j) const {
    if (i < 0 || j < 0 || i >= vertexCount || j >= vertexCount) return 0.0;
    const double dx = xs[j] - xs[i];
    const double dy = ys[j] - ys[i];
    return std::sqrt(dy * dy + dx * dx);
}

double GLine::Length(int from, int to) const {
    // The sum is empty when to <= from, so AppendRange can ask for Length(0, 0) and get 0.
    double total = 0.0;
    for (int k = from + 1; k <= to; ++k) total += Distance(k - 1, k);
    return total;
}

}  // namespace isolith

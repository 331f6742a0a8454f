#include "isolith/engine/containment.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace isolith {

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// An entry spanning more buckets than this is kept in the wide list.
constexpr long long kMostBuckets = 64;
// Lines of at least this many vertices get slabs on their third test.
constexpr int kSlabbedVertices = 64;
constexpr int kTestsBeforeSlabs = 2;
}  // namespace

bool ContainmentRange(const GLine& line, WorldRect& range) {
    if (line.vertexCount < 3) return false;
    const WorldRect& b = line.bounds;
    range.Set(-kInfinity, -kInfinity, kInfinity, kInfinity);
    // A coordinate that is not a number leaves its edges out of the test in
    // ways the bounds know nothing about: such a line is not bounded at all.
    for (int i = 0; i < line.vertexCount; ++i)
        if (std::isnan(line.xs[i]) || std::isnan(line.ys[i])) return true;
    if (!(b.yMin <= b.yMax) || !(b.xMin <= b.xMax)) return true;
    range.yMin = b.yMin;
    range.yMax = b.yMax;
    const double largest = std::max({std::fabs(b.xMin), std::fabs(b.xMax), std::fabs(b.yMin), std::fabs(b.yMax)});
    if (!(largest < 1e150)) return true;
    const double margin = 1e-13 * largest + 1e-300;
    range.xMin = b.xMin - margin;
    range.xMax = b.xMax + margin;
    return true;
}

void ContainmentIndex::Reset(const WorldRect& newExtent, int gridColumns, int gridRows) {
    extent = newExtent;
    mostColumns = std::max(1, gridColumns / 2);
    mostRows = std::max(1, gridRows / 2);
    columns = std::min(8, mostColumns);
    rows = std::min(8, mostRows);
    highest = -1;
    filed.clear();
    buckets.clear();
    wide.clear();
}

void ContainmentIndex::Layout(int newColumns, int newRows) {
    columns = newColumns;
    rows = newRows;
    const double width = extent.xMax - extent.xMin;
    const double height = extent.yMax - extent.yMin;
    scaleX = width > 0 && std::isfinite(width) ? columns / width : 0.0;
    scaleY = height > 0 && std::isfinite(height) ? rows / height : 0.0;
    buckets.assign(static_cast<size_t>(columns) * rows, {});
    wide.clear();
    for (size_t at = 0; at < filed.size(); ++at) File(static_cast<int>(at));
}

bool ContainmentIndex::Contains(Filed& f, const GBush& node, double x, double y) const {
    const WorldRect& r = f.range;
    if (y < r.yMin || y > r.yMax || x < r.xMin || x > r.xMax) return false;
    const GLine* line = node.FirstPolygon();
    if (!line) return false;
    if (line->vertexCount < kSlabbedVertices) return line->ContainsPoint(x, y);
    if (!f.slabs && ++f.tests > kTestsBeforeSlabs) f.slabs = std::make_unique<EdgeSlabs>(*line);
    return f.slabs ? f.slabs->Contains(*line, x, y) : line->ContainsPoint(x, y);
}

// Monotone in its argument, so a range [lo, hi] files an entry in every
// bucket that a point inside it can fall into.
int ContainmentIndex::BucketX(double x) const {
    const double at = (x - extent.xMin) * scaleX;
    if (!(at > 0)) return 0;
    return at >= columns - 1 ? columns - 1 : static_cast<int>(at);
}

int ContainmentIndex::BucketY(double y) const {
    const double at = (y - extent.yMin) * scaleY;
    if (!(at > 0)) return 0;
    return at >= rows - 1 ? rows - 1 : static_cast<int>(at);
}

void ContainmentIndex::File(int at) {
    const Filed& f = filed[static_cast<size_t>(at)];
    const int x0 = BucketX(f.range.xMin), x1 = BucketX(f.range.xMax);
    const int y0 = BucketY(f.range.yMin), y1 = BucketY(f.range.yMax);
    if (static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1) > kMostBuckets) {
        wide.push_back(at);
        return;
    }
    for (int by = y0; by <= y1; ++by)
        for (int bx = x0; bx <= x1; ++bx) buckets[static_cast<size_t>(by) * columns + bx].push_back(at);
}

void ContainmentIndex::Add(int entry, const GLine* polygon) {
    highest = entry;
    WorldRect range;
    if (!polygon || !ContainmentRange(*polygon, range)) return;
    if (buckets.empty()) Layout(columns, rows);
    filed.push_back(Filed{entry, range, 0, nullptr});
    File(static_cast<int>(filed.size()) - 1);
    // About four entries per bucket: finer buckets once there are more.
    if (filed.size() > 4 * buckets.size() && (columns < mostColumns || rows < mostRows))
        Layout(std::min(2 * columns, mostColumns), std::min(2 * rows, mostRows));
}

}  // namespace isolith

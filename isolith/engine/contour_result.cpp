/*
 * Hands out the finished contours and polylines of a calculation, one line at a time or a whole
 * list at once, and takes them down. Queries go through two lists that only point at lines owned
 * by the tree and the isolines, whose memory lies in the arenas, so teardown runs from lists to
 * owners to arenas. For a bulk copy the caller takes the sizes from GetBulkSizes, provides buffers
 * and calls GetBulk, which makes its checks before the first write.
 */
#include "isolith/engine/contour_result.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace isolith {

namespace {

const GLine* Entry(const std::unique_ptr<GTArray<GLine>>& list, int index) {
    // A list that does not exist yields null like an entry without a line, so the callers need one
    // test for both.
    return list ? list->GetAt(index) : nullptr;
}

int WriteParameter(const GLine* line, int* count, double* level) {
    if (!line) return -1;
    if (count) *count = line->vertexCount;
    if (level) *level = line->level;
    return line->vertexCount;
}

int WriteVertices(const GLine* line, int* count, double* x, double* y) {
    if (!line) return -1;
    if (count) *count = line->vertexCount;
    if (x) std::copy(line->xs, line->xs + line->vertexCount, x);
    if (y) std::copy(line->ys, line->ys + line->vertexCount, y);
    return line->vertexCount;
}

// The vertex total of a list, or -1 when it leaves the int range that the
// offsets are written in. An entry without a line counts as a line without
// vertices, here and in the copy.
long long VertexTotal(const GTArray<GLine>& list) {
    long long total = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const GLine* line = list.GetAt(i);
        if (line) total += line->vertexCount;
        // Tested after each line, so the 64-bit sum stops soon after passing INT_MAX and a
        // returned total can be cast to int.
        if (total > INT_MAX) return -1;
    }
    return total;
}

}  // namespace

ContourResult::~ContourResult() {
    DiscardContours();
}

ContourResult& ContourResult::operator=(ContourResult&& other) noexcept {
    if (this == &other) return *this;
    // The old lines must go while their arenas still exist. Memberwise assignment would replace
    // arenas first, as it is declared first, and pull the memory from under the old tree.
    DiscardContours();
    // Zeroed in the source so that its count agrees with the level array it gives up.
    levelCount = std::exchange(other.levelCount, 0);
    levelValues = std::move(other.levelValues);
    arenas = std::move(other.arenas);
    treeRoot = std::move(other.treeRoot);
    isolines = std::move(other.isolines);
    contours = std::move(other.contours);
    polylines = std::move(other.polylines);
    return *this;
}

void ContourResult::DiscardLevels() {
    levelValues.reset();
    levelCount = 0;
}

void ContourResult::DiscardContours() {
    if (contours) contours->Clear();
    contours.reset();
    if (polylines) polylines->Clear();
    polylines.reset();
    treeRoot.reset();
    isolines.reset();
    arenas.clear();
}

int ContourResult::ContoursCount() const {
    return contours ? contours->GetCount() : -1;
}

int ContourResult::PolylinesCount() const {
    return polylines ? polylines->GetCount() : -1;
}

int ContourResult::GetContourParameter(int index, int* count, double* level) const {
    return WriteParameter(Entry(contours, index), count, level);
}

int ContourResult::GetPolylineParameter(int index, int* count, double* level) const {
    return WriteParameter(Entry(polylines, index), count, level);
}

int ContourResult::GetContourVertices(int index, int* count, double* x, double* y) const {
    return WriteVertices(Entry(contours, index), count, x, y);
}

int ContourResult::GetPolylineVertices(int index, int* count, double* x, double* y) const {
    return WriteVertices(Entry(polylines, index), count, x, y);
}

int ContourResult::GetContourBand(int index) const {
    const GLine* line = Entry(contours, index);
    return line ? BandOfColorId(line->lineColor) : -1;
}

const GTArray<GLine>* ContourResult::List(int list) const {
    if (list == 0) return contours.get();
    if (list == 1) return polylines.get();
    return nullptr;
}

int ContourResult::GetBulkSizes(int list, int* lines, int* vertices) const {
    const GTArray<GLine>* entries = List(list);
    if (!entries || !lines || !vertices) return -1;
    const long long total = VertexTotal(*entries);
    if (total < 0) return -1;
    *lines = entries->GetCount();
    *vertices = static_cast<int>(total);
    return *lines;
}

int ContourResult::GetBulk(int list, const BulkBuffers& out) const {
    const GTArray<GLine>* entries = List(list);
    if (!entries || !out.offsets || !out.levels || !out.xs || !out.ys) return -1;
    const long long total = VertexTotal(*entries);
    const int lines = entries->GetCount();
    // Capacity counts lines, not offsets: 3 lines pass with lineCapacity 3, yet offsets receives 4
    // entries.
    if (total < 0 || out.lineCapacity < lines || out.vertexCapacity < total) return -1;
    int offset = 0;
    for (int i = 0; i < lines; ++i) {
        const GLine* line = entries->GetAt(i);
        // Lines of 4, 0 and 3 vertices get offsets 0, 4 and 4, and the closing entry is 7.
        out.offsets[i] = offset;
        out.levels[i] = line ? line->level : 0.0;
        if (list == 0 && out.bands) out.bands[i] = line ? BandOfColorId(line->lineColor) : -1;
        // The entry keeps its place with level 0.0 and band -1, so indexes match those of the
        // single-line queries.
        if (!line) continue;
        std::copy(line->xs, line->xs + line->vertexCount, out.xs + offset);
        std::copy(line->ys, line->ys + line->vertexCount, out.ys + offset);
        offset += line->vertexCount;
    }
    // The closing offset lets the last line's length be taken as a difference like the others; for
    // an empty list it is the single 0 written.
    out.offsets[lines] = offset;
    return lines;
}

}  // namespace isolith

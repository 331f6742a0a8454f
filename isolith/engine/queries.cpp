/*
 * Copies vertex counts, levels and coordinates of contours and polylines into memory the caller
 * supplies. The count is returned even when the output pointers are null, so a caller can ask for
 * it first, size its arrays and call again. A missing list or entry gives -1.
 */
#include <algorithm>

#include "isolith/engine/working_object.h"

namespace isolith {

namespace {

const GLine* Entry(const std::unique_ptr<GTArray<GLine>>& list, int index) {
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
    // Each array given must have room for vertexCount values; either may be null to fetch only the
    // other.
    if (x) std::copy(line->xs, line->xs + line->vertexCount, x);
    if (y) std::copy(line->ys, line->ys + line->vertexCount, y);
    return line->vertexCount;
}

}  // namespace

int GContourPolygon::ContoursCount() const {
    // A list that does not exist gives -1, an empty one its count of 0.
    return contours ? contours->GetCount() : -1;
}

int GContourPolygon::PolylinesCount() const {
    return polylines ? polylines->GetCount() : -1;
}

int GContourPolygon::GetContourParameter(int index, int* count, double* level) const {
    return WriteParameter(Entry(contours, index), count, level);
}

int GContourPolygon::GetPolylineParameter(int index, int* count, double* level) const {
    return WriteParameter(Entry(polylines, index), count, level);
}

int GContourPolygon::GetContourVertices(int index, int* count, double* x, double* y) const {
    return WriteVertices(Entry(contours, index), count, x, y);
}

int GContourPolygon::GetPolylineVertices(int index, int* count, double* x, double* y) const {
    return WriteVertices(Entry(polylines, index), count, x, y);
}

int GContourPolygon::GetContourBand(int index) const {
    const GLine* line = Entry(contours, index);
    // Undoes the negation of ColorIdOfBand: a lineColor of -3 gives band 3.
    return line ? -line->lineColor : -1;
}

}  // namespace isolith

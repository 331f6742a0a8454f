#include "isolith/engine/contour_result.h"

#include <algorithm>
#include <utility>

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
    if (x) std::copy(line->xs, line->xs + line->vertexCount, x);
    if (y) std::copy(line->ys, line->ys + line->vertexCount, y);
    return line->vertexCount;
}

}  // namespace

ContourResult::~ContourResult() {
    DiscardContours();
}

ContourResult& ContourResult::operator=(ContourResult&& other) noexcept {
    if (this == &other) return *this;
    DiscardContours();
    levelCount = std::exchange(other.levelCount, 0);
    levelValues = std::move(other.levelValues);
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

}  // namespace isolith

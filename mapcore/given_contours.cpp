/*
 * Turns the plain arrays a host passes in into an owned MapContours. ReadGivenContours checks the
 * levels first, then describes polygons and isoline pieces in one common layout so that Check and
 * Vertices serve both. Line i owns the vertices from offsets[i] up to, but not including,
 * offsets[i + 1]. Vertices does no checking of its own, so Check must have passed before it is
 * called. A fault throws MapError, and no partly filled map is returned.
 */
#include "mapcore/given_contours.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mapcore/levels.h"
#include "mapcore/map_error.h"

namespace mapcore {
namespace {

bool AllFinite(const double* values, int count) {
    return std::all_of(values, values + count, [](double v) { return std::isfinite(v); });
}

// One list of lines (polygons or isoline pieces) as the host lays it out.
struct GivenLines {
    const char* what;
    int count, vertexCount;
    const int* offsets;
    const double *x, *y, *levels;
};

// Every count, array, offset and value of the list, before any of it is
// copied: the offsets bound every later read.
void Check(const GivenLines& lines) {
    const std::string what = lines.what;
    if (lines.count < 0 || lines.vertexCount < 0) throw MapError(what + ": negative count");
    if (lines.count > 0 && (!lines.offsets || !lines.levels)) throw MapError(what + ": offsets and levels are missing");
    if (lines.vertexCount > 0 && (!lines.x || !lines.y)) throw MapError(what + ": vertices are missing");
    // An empty list may come with null offsets and levels, so nothing below may read them.
    if (lines.count == 0) return;
    // Offsets hold count + 1 entries. With the first and last in bounds and none descending, every
    // entry between is in bounds too.
    if (lines.offsets[0] < 0 || lines.offsets[lines.count] > lines.vertexCount)
        throw MapError(what + ": offsets outside the vertex count");
    // The cast comes before the + 1, so the largest int count does not overflow.
    const int* end = lines.offsets + static_cast<std::size_t>(lines.count) + 1;
    // Equal neighbours pass and give a line without vertices: offsets 0, 4, 4, 9 make lines of 4,
    // 0 and 5 vertices.
    if (std::adjacent_find(lines.offsets, end, std::greater<int>()) != end)
        throw MapError(what + ": offsets must not descend");
    if (!AllFinite(lines.levels, lines.count) || !AllFinite(lines.x, lines.vertexCount) ||
        !AllFinite(lines.y, lines.vertexCount))
        throw MapError(what + ": every level and vertex must be finite");
}

VertexList Vertices(const GivenLines& lines, int line) {
    const int from = lines.offsets[line], to = lines.offsets[line + 1];
    VertexList points;
    points.x.assign(lines.x + from, lines.x + to);
    points.y.assign(lines.y + from, lines.y + to);
    return points;
}

MapFrame FrameOf(const IsolithMapContours& given) {
    const double values[] = {given.minimum, given.maximum, given.xMin, given.yMin, given.xMax, given.yMax};
    if (!AllFinite(values, 6)) throw MapError("the value range and the world rectangle must be finite");
    // Equal ends are allowed, as for a flat surface, while the rectangle below needs a real extent
    // in both directions.
    if (!(given.minimum <= given.maximum)) throw MapError("the value range must run from minimum to maximum");
    if (!(given.xMin < given.xMax && given.yMin < given.yMax))
        throw MapError("the world rectangle must be wider and higher than 0");
    return MapFrame{given.xMin, given.yMin, given.xMax, given.yMax, given.minimum, given.maximum};
}

}  // namespace

MapContours ReadGivenContours(const IsolithMapContours& given) {
    // This has to precede the copy below, which reads levelCount values.
    if (given.levelCount < 1 || given.levelCount > kMaxLevels || !given.levels)
        throw MapError("a map needs 1 to " + std::to_string(kMaxLevels) + " levels");
    ContourResult result;
    result.levels.assign(given.levels, given.levels + given.levelCount);
    RequireMapLevels(result.levels);
    const GivenLines polygons{"polygons",     given.polygonCount, given.polygonVertexCount, given.polygonOffsets,
                              given.polygonX, given.polygonY,     given.polygonLevels};
    const GivenLines pieces{"isoline pieces", given.isolineCount, given.isolineVertexCount, given.isolineOffsets,
                            given.isolineX,   given.isolineY,     given.isolineLevels};
    Check(polygons);
    Check(pieces);
    if (given.polygonCount > 0 && !given.polygonBands) throw MapError("polygons: bands are missing");
    // N levels part N + 1 bands, so levelCount itself is a valid band: with 3 levels, band 3 lies
    // above the last one.
    for (int p = 0; p < given.polygonCount; ++p)
        if (given.polygonBands[p] < kNoDataBand || given.polygonBands[p] > given.levelCount)
            throw MapError("polygons: a band beyond the levels");

    // FrameOf may still throw here, before any vertices are copied.
    MapContours contours(FrameOf(given));
    result.polygons.reserve(static_cast<std::size_t>(given.polygonCount));
    for (int p = 0; p < given.polygonCount; ++p)
        result.polygons.push_back({given.polygonBands[p], given.polygonLevels[p], Vertices(polygons, p)});
    result.lines.reserve(static_cast<std::size_t>(given.isolineCount));
    for (int p = 0; p < given.isolineCount; ++p) result.lines.push_back({given.isolineLevels[p], Vertices(pieces, p)});
    contours.Set(std::move(result));
    return contours;
}

}  // namespace mapcore

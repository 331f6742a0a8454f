/*
 * Takes a grid through the contour engine and copies the outcome into vectors that no longer
 * depend on it. The engine holds its state between calls: a ContourSession claims the working
 * object, SetGrid fills it and gives the value range, and Contour needs that same range to decide
 * whether an extra floor level must be traced.
 */
#include "mapcore/contouring.h"

#include "isolith.h"
#include "mapcore/library_call.h"
#include "mapcore/map_error.h"

namespace mapcore {
namespace {

// Vertex lists come out in two steps: the count, then the arrays sized by it.
template <class ParameterCall, class VertexCall>
VertexList ReadVertices(int index, double& level, ParameterCall parameter, VertexCall vertices, const char* name) {
    // The level is written through the reference by the first call, so it is set even when the
    // list turns out empty.
    int count = 0;
    RequireIsolith(parameter(index, &count, &level), name);
    VertexList points;
    if (count <= 0) return points;
    points.x.resize(count);
    points.y.resize(count);
    int written = 0;
    RequireIsolith(vertices(index, &written, points.x.data(), points.y.data()), name);
    // The arrays were sized by the first count, so a different second count would leave them
    // partly filled or too short.
    if (written != count) throw MapError(std::string("isolith: ") + name + " changed its vertex count");
    return points;
}

}  // namespace

// Throwing here means the destructor does not run, so a refused session never deletes the working
// object that someone else holds.
ContourSession::ContourSession() {
    // The host's own use of isolith holds the one working object too.
    if (ContourCreate() != 0) throw MapError("isolith's working object is in use");
}

ContourSession::~ContourSession() {
    ContourDelete();
}

ValueRange SetGrid(const GridView& grid) {
    if (grid.valid)
        RequireIsolith(ContourSetGridEx(grid.nx, grid.ny, grid.x, grid.y, grid.z, grid.valid), "ContourSetGridEx");
    else
        RequireIsolith(ContourSetGrid(grid.nx, grid.ny, grid.x, grid.y, grid.z), "ContourSetGrid");
    ValueRange range;
    RequireIsolith(ContourGridGetMinMax(&range.minimum, &range.maximum), "ContourGridGetMinMax");
    return range;
}

ContourResult Contour(const std::vector<double>& levels, const ValueRange& range) {
    ContourResult result;
    result.levels = levels;
    // levels must not be empty, and its first entry must be the smallest.
    const bool floor = range.minimum < levels.front();
    std::vector<double> traced = levels;
    if (floor) traced.insert(traced.begin(), range.minimum);
    RequireIsolith(ContourCalculateContours(static_cast<int>(traced.size()), traced.data()),
                   "ContourCalculateContours");
    const int polygons = RequireIsolith(ContourPolygonsGetContoursCount(), "ContourPolygonsGetContoursCount");
    for (int i = 0; i < polygons; ++i) {
        BandPolygon polygon;
        polygon.points = ReadVertices(i, polygon.level, ContourPolygonsGetLineParameter,
                                      ContourPolygonsGetContourVertices, "ContourPolygonsGetContourVertices");
        const int band = RequireIsolith(ContourPolygonsGetLineColorIndex(i), "ContourPolygonsGetLineColorIndex");
        // The floor shifts the engine's indices up by one. With levels 10, 20 and a minimum of 5,
        // the engine traces 5, 10, 20: index 0 lies below the floor and is no data, index 1
        // becomes band 0 and index 2 becomes band 1. Without a floor the indices are kept, but
        // index 0 still means no data.
        polygon.band = band == 0 && (floor || levels.front() <= range.minimum) ? kNoDataBand : band - (floor ? 1 : 0);
        result.polygons.push_back(std::move(polygon));
    }
    const int pieces = RequireIsolith(ContourPolygonsGetPolylinesCount(), "ContourPolygonsGetPolylinesCount");
    for (int i = 0; i < pieces; ++i) {
        IsolinePiece piece;
        piece.points = ReadVertices(i, piece.level, ContourPolygonsGetPolylineParameter,
                                    ContourPolygonsGetPolylineVertices, "ContourPolygonsGetPolylineVertices");
        // The exact comparison relies on the engine handing back the level value it was given.
        if (floor && piece.level == range.minimum) continue;
        result.lines.push_back(std::move(piece));
    }
    return result;
}

}  // namespace mapcore

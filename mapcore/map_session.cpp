#include "mapcore/map_session.h"

#include "mapcore/levels.h"

namespace mapcore {
namespace {

// isolith checks the sizes before it reads the grid; only then are its ends
// read here.
MapFrame FrameOf(const GridView& grid, const ValueRange& range) {
    MapFrame frame;
    frame.xMin = grid.x[0];
    frame.xMax = grid.x[grid.nx - 1];
    frame.yMin = grid.y[0];
    frame.yMax = grid.y[grid.ny - 1];
    frame.valueMin = range.minimum;
    frame.valueMax = range.maximum;
    return frame;
}

}  // namespace

MapSession::MapSession(const GridView& grid) : range_(SetGrid(grid)), contours_(FrameOf(grid, range_)) {}

void MapSession::Contour(const std::vector<double>& levels) {
    RequireMapLevels(levels);
    // The old contours go first, so that a large grid holds one set at a time.
    contours_.Clear();
    contours_.Set(mapcore::Contour(levels, range_));
}

}  // namespace mapcore

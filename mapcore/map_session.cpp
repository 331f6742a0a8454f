#include "mapcore/map_session.h"

#include <algorithm>
#include <cmath>

#include "mapcore/levels.h"
#include "mapcore/map_error.h"

namespace mapcore {

MapSession::MapSession(const GridView& grid) {
    // isolith checks the sizes before it reads the grid; only then are the
    // ends read here.
    range_ = SetGrid(grid);
    frame_.xMin = grid.x[0];
    frame_.xMax = grid.x[grid.nx - 1];
    frame_.yMin = grid.y[0];
    frame_.yMax = grid.y[grid.ny - 1];
    frame_.valueMin = range_.minimum;
    frame_.valueMax = range_.maximum;
}

void MapSession::Contour(const std::vector<double>& levels) {
    if (levels.empty() || static_cast<int>(levels.size()) > kMaxLevels)
        throw MapError("a map needs 1 to " + std::to_string(kMaxLevels) + " levels");
    if (!std::all_of(levels.begin(), levels.end(), [](double v) { return std::isfinite(v); }) ||
        std::adjacent_find(levels.begin(), levels.end(), std::greater_equal<double>()) != levels.end())
        throw MapError("the levels must be finite and strictly ascending");
    result_.reset();
    regions_.clear();
    result_ = mapcore::Contour(levels, range_);
}

const ContourResult& MapSession::result() const {
    if (!result_) throw MapError("the map has no contours yet");
    return *result_;
}

void MapSession::Draw(const MapStyle& style, PictureKind kind, const std::string& file) const {
    DrawMap(frame_, result(), style, kind, file);
}

const std::vector<BandRegion>& MapSession::MakeRegions(const std::function<bool()>& stop) {
    regions_ = MakeBandRegions(result(), range_.minimum, range_.maximum, stop);
    return regions_;
}

}  // namespace mapcore

#pragma once

#include <vector>

#include "mapcore/contouring.h"
#include "mapcore/map_contours.h"

namespace mapcore {

// One map of one grid that the core contours itself: isolith's working
// object, made here, holds the grid, and each contouring replaces the
// map's contours. isolith has one working object per process, so one
// session exists at a time, and all its calls come from the thread that
// made it.
class MapSession {
public:
    // Hands the grid to isolith, which copies it; throws MapError when
    // isolith refuses it.
    explicit MapSession(const GridView& grid);

    const ValueRange& range() const { return range_; }

    // levels as RequireMapLevels takes them. Earlier contours and regions
    // are dropped.
    void Contour(const std::vector<double>& levels);

    MapContours& contours() { return contours_; }

private:
    ContourSession session_;  // first: the grid needs the working object
    ValueRange range_;
    MapContours contours_;
};

}  // namespace mapcore

#pragma once

#include "isolith_map.h"
#include "mapcore/map_contours.h"

namespace mapcore {

// A host's contours as IsolithMapCreateFromContours hands them over, checked
// whole before anything is sized by them, and copied. Throws MapError naming
// the first fault. Any thread.
MapContours ReadGivenContours(const IsolithMapContours& given);

}  // namespace mapcore

#pragma once

#include "isolith_map.h"
#include "isolith_map_style.h"

namespace mapcore {

// How a map is drawn: the C++ form that hosts hold too.
using isolith_map::MapStyle;

// The C form's defaults are those of MapStyle, so that a host that changes
// nothing draws what the C++ default draws. Any thread.
void InitCStyle(IsolithMapStyle& style);

// Reads a host's style; throws MapError for a size, opacity, side or spacing
// the drawing cannot follow.
MapStyle FromCStyle(const IsolithMapStyle& style);

}  // namespace mapcore

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "isolith_map.h"
#include "mapcore/color_ramp.h"

namespace mapcore {

// How a map is drawn, as the drawing step reads it. Plain data; any thread.
struct MapStyle {
    int width = 900, height = 700;
    std::string ramp = "viridis";
    // The band colours themselves when there are as many as bands, else the
    // anchors of a ramp through them; empty: the ramp's.
    std::vector<ColorRef> colors;
    // Where a diverging ramp has its middle and terrain its coast; without it
    // terrain turns at 0 when the values cross it.
    std::optional<double> center;
    bool fill = true, lines = true, labels = true, legend = true;
    bool labelBoxes = false, gridLines = false, keepAspect = true;
    std::string labelSuffix, legendSuffix, legendTitle;
    int labelSpacing = 250;
    ColorRef lineColor = MakeColorRef(40, 40, 40);
    int lineWidth = 1;
    std::optional<double> lineOpacity;  // 0 to 1: lines through the transparent layer
    std::optional<double> fillOpacity;  // 0 to 1: bands through it, over a background
    std::vector<std::string> axes = {"left", "bottom"};
    std::string xTitle, yTitle;
    std::optional<int> fontHeight;
    std::string background;
    std::optional<std::array<double, 8>> backgroundRef;  // px1 py1 wx1 wy1 px2 py2 wx2 wy2
};

// The C form's defaults are those of MapStyle, so that a host that changes
// nothing draws what the C++ default draws.
void InitCStyle(IsolithMapStyle& style);

// Reads a host's style; throws MapError for a size, opacity, side or spacing
// the drawing cannot follow.
MapStyle FromCStyle(const IsolithMapStyle& style);

}  // namespace mapcore

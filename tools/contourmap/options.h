#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "isolith_map.h"

namespace contourmap {

// A colour reference as both libraries take it: 0x00BBGGRR.
using ColorRef = IsolithColor;

constexpr ColorRef MakeColorRef(int red, int green, int blue) {
    return static_cast<ColorRef>(red) | static_cast<ColorRef>(green) << 8 | static_cast<ColorRef>(blue) << 16;
}

// A map holds fewer levels than this.
constexpr int kMaxLevels = ISOLITH_MAP_MAX_LEVELS;

// How scattered samples become a grid. Zero or empty means "choose".
struct GridOptions {
    int columns = 0, rows = 0;                    // --grid NXxNY
    int longSide = 0;                             // --grid N: nodes along the longer side
    double cell = 0.0;                            // --cell SIZE
    std::optional<std::array<double, 4>> extent;  // --extent XMIN,YMIN,XMAX,YMAX
    std::optional<double> power, radius, tolerance;
    std::optional<int> nearest;
};

constexpr int kDefaultLevelCount = 10;

struct LevelOptions {
    std::vector<double> list;  // --levels
    double interval = 0.0;     // --interval
    int count = 0;             // --count; 0: about kDefaultLevelCount
    double offset = 0.0;       // -off: the interval's levels lie at offset + k * interval
};

struct MapOptions {
    int width = 900, height = 700;
    std::string ramp = "viridis";
    // --colors: the band colours themselves when there are as many as bands,
    // else the anchors of a ramp through them; empty: the ramp's.
    std::vector<ColorRef> colors;
    // --center: the value where a diverging ramp has its middle and terrain
    // its coast; without it terrain turns at 0 when the values cross it.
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

// Which part of the input is read.
struct InputOptions {
    std::string format;            // "csv", "asc" or empty: by the input itself
    int band = 1;                  // -b: raster band, from 1
    std::optional<double> nodata;  // -snodata: replaces the raster's own no-data value
    std::string zField;            // -zfield: point layer field of the values; empty: the points' Z
};

// The layers written through the vector library: band regions and isolines.
struct VectorOptions {
    std::string path;    // --vector FILE: the layers beside a picture
    std::string format;  // -f: driver name; empty: by the file's extension
    std::string elev = "ELEV", elevMin = "ELEV_MIN", elevMax = "ELEV_MAX";  // -a, -amin, -amax
};

enum class Mode { kMap, kDemo, kHelp, kVersion };

struct Options {
    Mode mode = Mode::kMap;
    std::string input, output;
    std::string srs;        // -a_srs: coordinate system of the outputs instead of the input's
    std::string writeGrid;  // --write-grid: the gridded surface as a raster
    bool quiet = false;
    InputOptions in;
    VectorOptions vector;
    GridOptions grid;
    LevelOptions levels;
    MapOptions map;
};

// Throws UsageError for anything it cannot follow.
Options ParseCommandLine(int argc, const char* const* argv);

// Every option the command line takes, for checking the help against.
std::vector<std::string> OptionNames();

// The text of --help, with the list of colour ramps.
std::string HelpText();

// The text of --version.
std::string VersionText();

}  // namespace contourmap

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "isolith_map.h"
#include "isolith_map_style.h"

namespace contourmap {

// A colour reference as both libraries take it: 0x00BBGGRR.
using ColorRef = IsolithColor;
using isolith_map::MakeColorRef;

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

// How the map is drawn, as the map-making core takes it.
using MapOptions = isolith_map::MapStyle;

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

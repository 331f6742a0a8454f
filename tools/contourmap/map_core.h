#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "isolith_map.h"
#include "tools/contourmap/grid_data.h"
#include "tools/contourmap/options.h"

namespace contourmap {

// contourmap's side of the map-making core (isolith_map.h): the program
// decides nothing about levels, colours or band geometry itself, so that
// its maps are those of every other host of the core.

struct RampInfo {
    std::string name, description;
    bool takesCentre = false;  // --center places its middle or coast
};

// The core's ramps in the order --help lists them; any thread.
std::vector<RampInfo> BuiltInRamps();

// A ramp --ramp takes: one of those or the colour scale's own.
bool IsRampName(const std::string& name);

// A ramp of that name whose middle or coast --center places.
bool RampTakesCentre(const std::string& name);

// The levels the options ask for over the grid's value range; throws
// InputError with the core's reason when none can be chosen.
std::vector<double> ChooseLevels(const LevelOptions& options, double minimum, double maximum);

enum class PictureKind { kPng, kJpeg };

// The picture kind from a file name's extension (.png, .jpg, .jpeg, any
// case); throws UsageError for anything else.
PictureKind PictureKindOf(const std::string& path);

// The files of a vector output at path: path, and the isolines' own file
// for a format of one layer per file. The format is the driver -f names, or
// else the one path's extension stands for; nothing when the extension
// names none. Throws UsageError for an -f the core refuses. Any thread.
std::optional<std::vector<std::string>> VectorFileNames(const std::string& path, const std::string& driver);

// The core's map of one grid, on the main thread; one at a time. Each step
// throws RunError with the core's reason when it fails.
class CoreMap {
public:
    explicit CoreMap(const Grid& grid);
    ~CoreMap();
    CoreMap(const CoreMap&) = delete;
    CoreMap& operator=(const CoreMap&) = delete;

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }

    void Contour(const std::vector<double>& levels);

    struct Counts {
        int levels = 0, polygons = 0, isolines = 0;
    };
    Counts counts() const;

    void Draw(const MapOptions& options, PictureKind kind, const std::string& file);

    // Writes the band regions and isoline pieces to file (and its isoline
    // file) with the driver and field names of vector and the coordinate
    // system crs (WKT, "" for none); returns the number of band regions.
    // stop is asked between pieces of the work; when it answers true the
    // core gives up, which throws RunError like any failure.
    int WriteVector(const std::string& file, const VectorOptions& vector, const std::string& crs, IsolithMapStop stop);

private:
    IsolithMap* map_ = nullptr;
    double minimum_ = 0.0, maximum_ = 0.0;
};

}  // namespace contourmap

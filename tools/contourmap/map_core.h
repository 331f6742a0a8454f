#pragma once

#include <functional>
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

// One band region or isoline piece as the vector writer takes it: its
// numbers and its geometry as WKB.
struct BandFeature {
    int band = 0;
    double lower = 0.0, upper = 0.0;
    std::vector<unsigned char> wkb;
};
struct IsolineFeature {
    double level = 0.0;
    std::vector<unsigned char> wkb;
};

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

    // stop is asked before each band; the bands made until it answers true
    // come back.
    std::vector<BandFeature> BandRegions(IsolithMapStop stop);
    // Pieces with fewer than two distinct vertices are left out.
    std::vector<IsolineFeature> Isolines();

private:
    IsolithMap* map_ = nullptr;
    double minimum_ = 0.0, maximum_ = 0.0;
};

}  // namespace contourmap

#include "tools/contourmap/map_core.h"

#include <string>

#include "tools/contourmap/input_error.h"
#include "tools/contourmap/text_lines.h"

namespace contourmap {
namespace {

std::string Reason() {
    return IsolithMapLastError();
}

int RequireCore(int result) {
    if (result < 0) throw RunError(Reason());
    return result;
}

// The core answers the number of levels; ISOLITH_MAP_MAX_LEVELS always holds
// them.
template <class Call>
std::vector<double> Levels(Call call) {
    std::vector<double> levels(ISOLITH_MAP_MAX_LEVELS);
    const int count = call(levels.data(), static_cast<int>(levels.size()));
    if (count < 0) throw InputError(Reason());
    levels.resize(static_cast<std::size_t>(count));
    return levels;
}

// Geometries come in two calls: the size, then the bytes.
template <class Call>
std::vector<unsigned char> Wkb(Call call) {
    std::vector<unsigned char> wkb(static_cast<std::size_t>(RequireCore(call(nullptr, 0))));
    if (!wkb.empty()) RequireCore(call(wkb.data(), static_cast<int>(wkb.size())));
    return wkb;
}

}  // namespace

std::vector<RampInfo> BuiltInRamps() {
    std::vector<RampInfo> ramps;
    const int count = IsolithMapRampCount();
    ramps.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        ramps.push_back({IsolithMapRampName(i), IsolithMapRampDescription(i), IsolithMapRampTakesCenter(i) == 1});
    return ramps;
}

bool IsRampName(const std::string& name) {
    if (name == ISOLITH_MAP_SCALE_RAMP) return true;
    for (const RampInfo& ramp : BuiltInRamps())
        if (ramp.name == name) return true;
    return false;
}

bool RampTakesCentre(const std::string& name) {
    for (const RampInfo& ramp : BuiltInRamps())
        if (ramp.name == name) return ramp.takesCentre;
    return false;
}

std::vector<double> ChooseLevels(const LevelOptions& options, double minimum, double maximum) {
    if (!options.list.empty())
        return Levels([&](double* out, int capacity) {
            return IsolithMapListLevels(options.list.data(), static_cast<int>(options.list.size()), out, capacity);
        });
    if (options.interval > 0.0)
        return Levels([&](double* out, int capacity) {
            return IsolithMapIntervalLevels(minimum, maximum, options.interval, options.offset, out, capacity);
        });
    const int count = options.count > 0 ? options.count : kDefaultLevelCount;
    return Levels(
        [&](double* out, int capacity) { return IsolithMapRoundLevels(minimum, maximum, count, out, capacity); });
}

PictureKind PictureKindOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::string extension = ToLower(dot == std::string::npos ? "" : path.substr(dot + 1));
    if (extension == "png") return PictureKind::kPng;
    if (extension == "jpg" || extension == "jpeg") return PictureKind::kJpeg;
    throw UsageError(path + ": the picture name must end in .png, .jpg or .jpeg");
}

CoreMap::CoreMap(const Grid& grid) {
    map_ = IsolithMapCreate(grid.nx, grid.ny, grid.x.data(), grid.y.data(), grid.z.data(), grid.valid.data(), &minimum_,
                            &maximum_);
    if (!map_) throw RunError(Reason());
}

CoreMap::~CoreMap() {
    IsolithMapDelete(map_);
}

void CoreMap::Contour(const std::vector<double>& levels) {
    RequireCore(IsolithMapContour(map_, static_cast<int>(levels.size()), levels.data()));
}

CoreMap::Counts CoreMap::counts() const {
    Counts counts;
    RequireCore(IsolithMapCounts(map_, &counts.levels, &counts.polygons, &counts.isolines));
    return counts;
}

void CoreMap::Draw(const MapOptions& options, PictureKind kind, const std::string& file) {
    const isolith_map::CStyle style(options);
    RequireCore(IsolithMapDraw(map_, style.get(), kind == PictureKind::kPng ? ISOLITH_MAP_PNG : ISOLITH_MAP_JPEG,
                               file.c_str()));
}

std::vector<BandFeature> CoreMap::BandRegions(IsolithMapStop stop) {
    const int count = RequireCore(IsolithMapMakeBandRegions(map_, stop, nullptr));
    std::vector<BandFeature> bands(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        BandFeature& band = bands[static_cast<std::size_t>(k)];
        band.wkb = Wkb([&](unsigned char* out, int capacity) {
            return IsolithMapBandRegion(map_, k, &band.band, &band.lower, &band.upper, out, capacity);
        });
    }
    return bands;
}

std::vector<IsolineFeature> CoreMap::Isolines() {
    std::vector<IsolineFeature> lines;
    const int count = counts().isolines;
    for (int k = 0; k < count; ++k) {
        IsolineFeature line;
        line.wkb = Wkb(
            [&](unsigned char* out, int capacity) { return IsolithMapIsoline(map_, k, &line.level, out, capacity); });
        if (!line.wkb.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace contourmap

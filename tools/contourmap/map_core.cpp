/*
 * Wraps the core's C interface for the rest of the tool: negative results and null handles become
 * exceptions carrying the core's own error text, and buffers become strings and vectors. The free
 * functions answer questions about ramps, levels and file names without a map. A CoreMap owns one
 * core map from construction to destruction; Contour gives it the levels, and counts, Draw and
 * WriteVector then work on that same map.
 */
#include "tools/contourmap/map_core.h"

#include <string>

#include "tools/contourmap/input_error.h"
#include "tools/contourmap/text_lines.h"

namespace contourmap {
namespace {

std::string Reason() {
    return IsolithMapLastError();
}

// Passes results from 0 up through, so a call can be checked and its count used in one expression.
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
    // Levels follow from the user's options, so a refusal is an InputError here, not a RunError.
    if (count < 0) throw InputError(Reason());
    levels.resize(static_cast<std::size_t>(count));
    return levels;
}

// Texts come in two calls: the length, then the characters.
template <class Call>
std::string Text(Call call) {
    // The length leaves out the closing NUL: a text of 12 characters gets a buffer of 13, and the
    // second call's answer trims it back to 12.
    std::string text(static_cast<std::size_t>(RequireCore(call(nullptr, 0))) + 1, '\0');
    text.resize(static_cast<std::size_t>(RequireCore(call(&text[0], static_cast<int>(text.size())))));
    return text;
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

// The scale's own ramp and unknown names answer false.
bool RampTakesCentre(const std::string& name) {
    for (const RampInfo& ramp : BuiltInRamps())
        if (ramp.name == name) return ramp.takesCentre;
    return false;
}

// An explicit list wins over an interval, and an interval over a count. The offset matters only
// with an interval, and the data range only without a list.
std::vector<double> ChooseLevels(const LevelOptions& options, double minimum, double maximum) {
    if (!options.list.empty())
        return Levels([&](double* out, int capacity) {
            return IsolithMapListLevels(options.list.data(), static_cast<int>(options.list.size()), out, capacity);
        });
    if (options.interval > 0.0)
        return Levels([&](double* out, int capacity) {
            return IsolithMapIntervalLevels(minimum, maximum, options.interval, options.offset, out, capacity);
        });
    // A count of 0 or less stands for none given.
    const int count = options.count > 0 ? options.count : kDefaultLevelCount;
    return Levels(
        [&](double* out, int capacity) { return IsolithMapRoundLevels(minimum, maximum, count, out, capacity); });
}

PictureKind PictureKindOf(const std::string& path) {
    // Only the text after the last dot counts, in any case: MAP.JPG is a JPEG, while a name
    // without a dot is refused.
    const std::size_t dot = path.rfind('.');
    const std::string extension = ToLower(dot == std::string::npos ? "" : path.substr(dot + 1));
    if (extension == "png") return PictureKind::kPng;
    if (extension == "jpg" || extension == "jpeg") return PictureKind::kJpeg;
    throw UsageError(path + ": the picture name must end in .png, .jpg or .jpeg");
}

std::optional<std::vector<std::string>> VectorFileNames(const std::string& path, const std::string& driver) {
    int oneLayerPerFile = 0;
    if (IsolithMapVectorFormat(path.c_str(), driver.c_str(), nullptr, 0, &oneLayerPerFile) < 0) {
        // Without a driver name, an unknown extension is an answer for the caller to handle; a
        // driver the user named has to work.
        if (driver.empty()) return std::nullopt;
        throw UsageError("-f: " + Reason());
    }
    // One file holds both layers, or the isolines get a second one, as wells_isolines.shp beside
    // wells.shp.
    if (!oneLayerPerFile) return std::vector<std::string>{path};
    return std::vector<std::string>{
        path, Text([&](char* name, int capacity) { return IsolithMapIsolineFileName(path.c_str(), name, capacity); })};
}

// The core also reports the data's minimum and maximum here. When creation fails the constructor
// throws, so the destructor does not run and there is nothing to delete.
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
    // Kept in a named variable so that what style.get() points to lives until the drawing is done.
    const isolith_map::CStyle style(options);
    RequireCore(IsolithMapDraw(map_, style.get(), kind == PictureKind::kPng ? ISOLITH_MAP_PNG : ISOLITH_MAP_JPEG,
                               file.c_str()));
}

int CoreMap::WriteVector(const std::string& file, const VectorOptions& vector, const std::string& crs,
                         IsolithMapStop stop) {
    IsolithMapVectorOptions options;
    // Initialise first, then overwrite: the call fills the whole structure and would undo fields
    // set earlier.
    RequireCore(IsolithMapVectorOptionsInit(&options, static_cast<int>(sizeof options)));
    // These are borrowed pointers into the caller's strings, which outlive the write call below.
    options.driver = vector.format.c_str();
    options.crs = crs.c_str();
    options.elev = vector.elev.c_str();
    options.elevMin = vector.elevMin.c_str();
    options.elevMax = vector.elevMax.c_str();
    return RequireCore(IsolithMapWriteVector(map_, file.c_str(), &options, stop, nullptr));
}

}  // namespace contourmap

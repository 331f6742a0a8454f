#include "tools/contourmap/map_job.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "tools/contourmap/asc_reader.h"
#include "tools/contourmap/cancel_signal.h"
#include "tools/contourmap/contouring.h"
#include "tools/contourmap/csv_reader.h"
#include "tools/contourmap/demo_data.h"
#include "tools/contourmap/geojson_writer.h"
#include "tools/contourmap/grid_layout.h"
#include "tools/contourmap/gridding.h"
#include "tools/contourmap/input_error.h"
#include "tools/contourmap/levels.h"
#include "tools/contourmap/map_drawing.h"
#include "tools/contourmap/pending_file.h"
#include "tools/contourmap/text_lines.h"

namespace contourmap {
namespace {

// The demo's own settings, which a user's options may still override.
Options DemoOptions(Options options) {
    if (options.map.xTitle.empty()) options.map.xTitle = "Easting (km)";
    if (options.map.yTitle.empty()) options.map.yTitle = "Northing (km)";
    if (options.map.labelSuffix.empty()) options.map.labelSuffix = " m";
    if (options.map.legendSuffix.empty()) options.map.legendSuffix = " m";
    if (!options.grid.extent) options.grid.extent = {0.0, 0.0, kDemoWidth, kDemoHeight};
    if (options.levels.list.empty() && options.levels.interval == 0.0 && options.levels.count == 0)
        options.levels.interval = 100.0;
    return options;
}

bool IsAscInput(const Options& options) {
    if (!options.format.empty()) return options.format == "asc";
    const std::string name = ToLower(options.input);
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".asc") == 0;
}

std::optional<Grid> LoadGrid(const Options& options) {
    if (options.mode == Mode::kMap && IsAscInput(options)) return ReadAscFile(options.input);
    Samples samples = options.mode == Mode::kDemo ? MakeDemoSamples() : ReadCsvFile(options.input);
    Grid grid = LayoutGrid(samples, options.grid);
    if (GridSamples(samples, options.grid, grid, !options.quiet) == GridOutcome::kCancelled) return std::nullopt;
    return grid;
}

std::vector<double> ChooseLevels(const LevelOptions& options, const ValueRange& range) {
    if (!options.list.empty()) return ListLevels(options.list);
    if (options.interval > 0.0) return IntervalLevels(range.minimum, range.maximum, options.interval);
    return RoundLevels(range.minimum, range.maximum, options.count > 0 ? options.count : kDefaultLevelCount);
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::canonical(path, error);
    return error ? path : absolute.string();
}

}  // namespace

int RunMapJob(const Options& given, std::ostream& report) {
    const Options options = given.mode == Mode::kDemo ? DemoOptions(given) : given;
    const PictureKind kind = PictureKindOf(options.output);
    PendingFile picture(options.output);
    std::unique_ptr<PendingFile> geojson;
    if (!options.geojson.empty()) geojson = std::make_unique<PendingFile>(options.geojson);

    CancelSignal cancel;
    std::optional<Grid> grid = LoadGrid(options);
    if (!grid || CancelSignal::Requested()) return kExitCancelled;

    ContourSession session;
    const ValueRange range = SetGrid(*grid);
    const ContourResult result = Contour(ChooseLevels(options.levels, range), range);
    if (CancelSignal::Requested()) return kExitCancelled;

    MapFrame frame;
    frame.xMin = grid->x.front();
    frame.xMax = grid->x.back();
    frame.yMin = grid->y.front();
    frame.yMax = grid->y.back();
    frame.valueMin = range.minimum;
    frame.valueMax = range.maximum;
    DrawMap(frame, result, options.map, kind, picture.temporary());

    if (geojson) {
        std::ofstream out(geojson->temporary(), std::ios::binary | std::ios::trunc);
        WriteGeoJson(out, result);
        out.close();
        if (!out) throw RunError(options.geojson + ": writing failed");
    }
    if (CancelSignal::Requested()) return kExitCancelled;
    picture.Commit();
    if (geojson) geojson->Commit();
    if (!options.quiet) {
        report << "Wrote " << AbsolutePath(options.output) << " (" << options.map.width << " x " << options.map.height
               << ", " << result.levels.size() << " levels, " << result.polygons.size() << " polygons, "
               << result.lines.size() << " isoline pieces)\n";
        if (geojson) report << "Wrote " << AbsolutePath(options.geojson) << "\n";
    }
    return kExitDone;
}

}  // namespace contourmap

/*
 * Runs one map job from parsed options to finished files. RunMapJob plans the outputs, loads or
 * makes a grid, contours it in the core and writes the results into pending folders, which go to
 * CommitTogether at the end. OutputPlan carries names and folders between these steps, and its
 * empty members mark outputs that were not asked for. The steps share the cancel state of
 * CancelSignal: they poll it, or use it to tell a cancel from a failure, and return before the
 * commit. Names are checked before a folder is made, and the report follows the commit.
 */
#include "tools/contourmap/map_job.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "isolith_ext.h"

#include "tools/contourmap/cancel_signal.h"
#include "tools/contourmap/demo_data.h"
#include "tools/contourmap/gdal_session.h"
#include "tools/contourmap/grid_layout.h"
#include "tools/contourmap/grid_writer.h"
#include "tools/contourmap/gridding.h"
#include "tools/contourmap/input_error.h"
#include "tools/contourmap/input_source.h"
#include "tools/contourmap/map_core.h"
#include "tools/contourmap/output_names.h"
#include "tools/contourmap/pending_folder.h"
#include "tools/contourmap/spatial_reference.h"
#include "tools/contourmap/text_lines.h"

namespace contourmap {
namespace {

// The demo's own settings, which a user's options may still override.
Options DemoOptions(Options options) {
    // An empty string counts as unset here, so titles and suffixes from the command line are kept
    // and only blanks are filled.
    if (options.map.xTitle.empty()) options.map.xTitle = "Easting (km)";
    if (options.map.yTitle.empty()) options.map.yTitle = "Northing (km)";
    if (options.map.labelSuffix.empty()) options.map.labelSuffix = " m";
    if (options.map.legendSuffix.empty()) options.map.legendSuffix = " m";
    if (!options.grid.extent) options.grid.extent = {0.0, 0.0, kDemoWidth, kDemoHeight};
    // The default interval steps in only when levels were asked for in no other way: with --count
    // 8 the interval stays 0.
    if (options.levels.list.empty() && options.levels.interval == 0.0 && options.levels.count == 0)
        options.levels.interval = 100.0;
    return options;
}

// Lower-casing makes MAP.PNG a picture too. The list must stay within what PictureKindOf takes,
// since PlanOutputs calls that next and it throws for other extensions.
bool IsPictureName(const std::string& path) {
    const std::string extension = ToLower(std::filesystem::path(path).extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

// What a run writes: a picture or the vector layers under OUTPUT, vector
// layers beside the picture with --vector, the grid with --write-grid. Each
// set of files appears only when the run succeeds.
struct OutputPlan {
    std::optional<PictureKind> picture;
    // The folders are owned here, so an early return or an exception in RunMapJob destroys them
    // without a commit.
    std::unique_ptr<PendingFolder> pictureFolder;
    // OUTPUT itself when that is no picture, else the --vector file; empty when no vector layers
    // are written.
    std::string vectorPath;
    std::vector<std::string> vectorFiles;  // their final names, path first
    std::unique_ptr<PendingFolder> vectorFolder;
    std::unique_ptr<PendingFolder> gridFolder;
};

std::vector<RunFile> RunInputs(const Options& options) {
    std::vector<RunFile> inputs;
    if (options.mode != Mode::kDemo) inputs.push_back({"the input", options.input});
    if (!options.map.background.empty()) inputs.push_back({"the background", options.map.background});
    return inputs;
}

// Reads plan.picture and plan.vectorFiles, so PlanOutputs must fill both first. A format with a
// separate isoline file adds two entries, and both names get checked.
std::vector<RunFile> RunOutputs(const Options& options, const OutputPlan& plan) {
    std::vector<RunFile> outputs;
    if (plan.picture) outputs.push_back({"the picture", options.output});
    for (const std::string& file : plan.vectorFiles) outputs.push_back({"the vector output", file});
    if (!options.writeGrid.empty()) outputs.push_back({"--write-grid", options.writeGrid});
    return outputs;
}

OutputPlan PlanOutputs(const Options& options) {
    OutputPlan plan;
    if (IsPictureName(options.output)) {
        plan.picture = PictureKindOf(options.output);
        plan.vectorPath = options.vector.path;
    } else {
        if (!options.vector.path.empty())
            throw UsageError("two vector outputs: " + options.output + " and " + options.vector.path);
        plan.vectorPath = options.output;
    }
    if (plan.vectorPath.empty() && !options.vector.format.empty())
        throw UsageError("-f " + options.vector.format + ": there is no vector output (OUTPUT or --vector FILE)");
    if (!plan.vectorPath.empty()) {
        std::optional<std::vector<std::string>> files = VectorFileNames(plan.vectorPath, options.vector.format);
        if (!files)
            throw UsageError(plan.vectorPath +
                             (plan.picture ? ": the vector file needs a format: "
                                           : ": the output must end in .png, .jpg or .jpeg, or ") +
                             "name a vector format (.gpkg, .geojson, .shp, .fgb, ..., or -f FORMAT)");
        plan.vectorFiles = std::move(*files);
    }
    if (!options.writeGrid.empty()) RasterDriverFor(options.writeGrid);
    const std::vector<RunFile> outputs = RunOutputs(options, plan);
    RefuseOverlongNames(outputs);
    RefuseSharedFiles(RunInputs(options), outputs);
    // Only now, with every name checked, is anything made on disk.
    if (plan.picture) plan.pictureFolder = std::make_unique<PendingFolder>(options.output);
    if (!plan.vectorFiles.empty()) plan.vectorFolder = std::make_unique<PendingFolder>(plan.vectorPath);
    if (!options.writeGrid.empty()) plan.gridFolder = std::make_unique<PendingFolder>(options.writeGrid);
    return plan;
}

// Drops the directories, out/map.png becoming map.png, so that a file can be written inside a
// pending folder under its final name.
std::string Base(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// An empty result means one thing, that the run was cancelled.
std::optional<Grid> LoadGrid(const Options& options) {
    InputData data;
    if (options.mode == Mode::kDemo) {
        data.kind = InputData::Kind::kSamples;
        data.samples = MakeDemoSamples();
    } else {
        data = ReadInput(options.input, options.in, !options.quiet);
    }
    if (data.kind == InputData::Kind::kCancelled) return std::nullopt;
    if (data.kind == InputData::Kind::kGrid) {
        // Input that is already a grid returns here, so the settings in options.grid have no
        // effect on it.
        RefuseUnboundedGrid(data.grid);
        return std::move(data.grid);
    }
    Grid grid = LayoutGrid(data.samples, options.grid);
    if (GridSamples(data.samples, options.grid, grid, !options.quiet) == GridOutcome::kCancelled) return std::nullopt;
    grid.crs = data.samples.crs;
    return grid;
}

int ISOLITH_CALL StopOnCancel(void*) {
    return CancelSignal::Requested() ? 1 : 0;
}

// A signal fails the step under way (a background image load it stopped, a
// vector output the core gave up): the run then reports the cancel, not the
// failure. False when cancelled.
template <class Step>
bool UnlessCancelled(Step&& step) {
    // Only a RunError is weighed against the signal; without a signal it is rethrown unchanged. A
    // signal during a step that still succeeds is left to the check before the commit.
    try {
        step();
    } catch (const RunError&) {
        if (CancelSignal::Requested()) return false;
        throw;
    }
    return true;
}

// canonical resolves only paths that exist, so this is called after the commit. On an error the
// path is reported as given.
std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::canonical(path, error);
    return error ? path : absolute.string();
}

}  // namespace

int RunMapJob(const Options& given, std::ostream& report) {
    const Options options = given.mode == Mode::kDemo ? DemoOptions(given) : given;
    StartGdal();
    const std::string givenCrs = options.srs.empty() ? "" : CrsFromUserText(options.srs, "-a_srs");
    // The signals are caught before the first pending folder is made, so
    // that none can end the run with one left behind. A signal also stops a
    // background image load under way, which never returns to poll; the
    // library's request is cleared before the handlers go in, so a signal
    // that comes later is never lost to the clear.
    IsolithClearCancelLoad();
    CancelSignal cancel([] { IsolithCancelLoad(); });
    // Declared after cancel and so destroyed before it: the handlers stay in place until the
    // pending folders are gone.
    OutputPlan plan = PlanOutputs(options);
    std::optional<Grid> grid = LoadGrid(options);
    if (!grid || CancelSignal::Requested()) return kExitCancelled;
    // Replaces the input's own coordinate system, and must do so before WriteVector and
    // WriteGridRaster read the grid.
    if (!givenCrs.empty()) grid->crs = givenCrs;

    CoreMap map(*grid);
    map.Contour(ChooseLevels(options.levels, map.minimum(), map.maximum()));
    const CoreMap::Counts counts = map.counts();
    // Contour takes no stop callback, so a signal during it is noticed here.
    if (CancelSignal::Requested()) return kExitCancelled;

    if (plan.picture && !UnlessCancelled([&] {
            map.Draw(options.map, *plan.picture, plan.pictureFolder->Inside(Base(options.output)));
        }))
        return kExitCancelled;
    int bands = 0;
    if (plan.vectorFolder && !UnlessCancelled([&] {
            bands = map.WriteVector(plan.vectorFolder->Inside(Base(plan.vectorPath)), options.vector, grid->crs,
                                    &StopOnCancel);
        }))
        return kExitCancelled;
    if (plan.gridFolder) WriteGridRaster(plan.gridFolder->Inside(Base(options.writeGrid)), options.writeGrid, *grid);
    // The last look at the signal: one that comes later no longer changes the result.
    if (CancelSignal::Requested()) return kExitCancelled;

    // Outputs that were not asked for are passed as null pointers.
    CommitTogether({plan.pictureFolder.get(), plan.vectorFolder.get(), plan.gridFolder.get()});
    if (options.quiet) return kExitDone;
    if (plan.picture)
        report << "Wrote " << AbsolutePath(options.output) << " (" << options.map.width << " x " << options.map.height
               << ", " << counts.levels << " levels, " << counts.polygons << " polygons, " << counts.isolines
               << " isoline pieces)\n";
    for (std::size_t k = 0; k < plan.vectorFiles.size(); ++k) {
        report << "Wrote " << AbsolutePath(plan.vectorFiles[k]);
        // A single file reports both counts, as in "(12 bands, 340 isoline pieces)"; with two
        // files the first reports the bands and the second the isolines.
        if (k == 0) report << " (" << bands << " bands";
        if (k == 0 && plan.vectorFiles.size() == 1) report << ", " << counts.isolines << " isoline pieces";
        if (k == 0) report << ")";
        if (k == 1) report << " (" << counts.isolines << " isoline pieces)";
        report << "\n";
    }
    if (plan.gridFolder) report << "Wrote " << AbsolutePath(options.writeGrid) << "\n";
    return kExitDone;
}

}  // namespace contourmap

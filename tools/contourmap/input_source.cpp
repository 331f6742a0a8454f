#include "tools/contourmap/input_source.h"

#include <gdal_priv.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "tools/contourmap/asc_reader.h"
#include "tools/contourmap/csv_reader.h"
#include "tools/contourmap/gdal_session.h"
#include "tools/contourmap/input_error.h"
#include "tools/contourmap/point_layer_reader.h"
#include "tools/contourmap/raster_reader.h"
#include "tools/contourmap/spatial_reference.h"
#include "tools/contourmap/text_lines.h"

namespace contourmap {
namespace {

bool HasExtension(const std::string& path, const char* extension) {
    return ToLower(std::filesystem::path(path).extension().string()) == extension;
}

// Text, as far as its first few kilobytes show: no NUL byte and hardly any
// other control character.
bool LooksLikeText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[4096];
    in.read(head, sizeof head);
    const std::streamsize n = in.gcount();
    std::streamsize odd = 0;
    for (std::streamsize i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(head[i]);
        if (c == 0) return false;
        odd += c < 32 && c != '\n' && c != '\r' && c != '\t' && c != '\f';
    }
    return odd * 100 <= n;
}

InputData FromGrid(Grid grid) {
    InputData data;
    data.kind = InputData::Kind::kGrid;
    data.grid = std::move(grid);
    return data;
}

InputData FromSamples(Samples samples) {
    InputData data;
    data.kind = InputData::Kind::kSamples;
    data.samples = std::move(samples);
    return data;
}

InputData ReadAsc(const std::string& path, const InputOptions& options) {
    if (options.band != 1)
        throw InputError(path + ": -b " + std::to_string(options.band) + ": an ASCII grid has 1 band");
    Grid grid = ReadAscFile(path, options.nodata);
    grid.crs = CrsOfPrjBeside(path);
    return FromGrid(std::move(grid));
}

}  // namespace

InputData ReadInput(const std::string& path, const InputOptions& options, bool showProgress) {
    if (options.format == "csv") return FromSamples(ReadCsvFile(path));
    if (options.format == "asc" || HasExtension(path, ".asc")) return ReadAsc(path, options);
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) OpenInput(path);  // "cannot open" with the reason

    std::unique_ptr<GDALDataset> dataset(
        GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_VECTOR | GDAL_OF_READONLY));
    TakeGdalError();
    // GDAL's XYZ driver takes a headerless table of x, y and value whose
    // points lie on a regular grid, and keeps the values in single precision
    // (10760000.3 becomes 10760000). A .csv file is a table of samples and
    // keeps our own reader, in double precision, as every other CSV table.
    if (dataset && HasExtension(path, ".csv") && std::string(dataset->GetDriverName()) == "XYZ") dataset.reset();
    if (dataset && dataset->GetRasterCount() > 0) {
        std::optional<Grid> grid = ReadRaster(*dataset, path, options, showProgress);
        return grid ? FromGrid(std::move(*grid)) : InputData{};
    }
    if (dataset) {
        if (OGRLayer* points = FindPointLayer(*dataset))
            return FromSamples(ReadPointLayer(*points, path, options.zField));
        // A CSV file without a geometry column is a table of samples.
        const bool plainTable = std::string(dataset->GetDriverName()) == "CSV";
        if (!plainTable)
            throw InputError(path + ": GDAL reads it (" + dataset->GetDriverName() +
                             "), but it holds neither a raster nor a layer of points");
    }
    if (!std::filesystem::is_directory(path, error) && LooksLikeText(path)) return FromSamples(ReadCsvFile(path));
    throw InputError(path +
                     ": neither a raster nor samples: GDAL opens it as no raster or point layer, and it is no "
                     "CSV text");
}

}  // namespace contourmap

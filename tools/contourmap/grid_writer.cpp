/*
 * Writes a gridded surface in two stages: the nodes go row by row into an in-memory GDAL dataset,
 * and the output format's driver then copies that dataset to the file. The copy step also serves
 * formats that cannot be filled row by row. The driver follows from the file's extension, and
 * blank nodes get a no-data value picked after a look at the data.
 */
#include "tools/contourmap/grid_writer.h"

#include <gdal_priv.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <memory>

#include "gis/driver_lookup.h"
#include "tools/contourmap/gdal_session.h"
#include "tools/contourmap/input_error.h"
#include "tools/contourmap/spatial_reference.h"

namespace contourmap {
namespace {

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};

// Either ability is enough: GDAL's CreateCopy falls back on Create for drivers that have only
// that.
bool WritesRasters(GDALDriver* driver) {
    return driver && driver->GetMetadataItem(GDAL_DCAP_RASTER) &&
           (driver->GetMetadataItem(GDAL_DCAP_CREATE) || driver->GetMetadataItem(GDAL_DCAP_CREATECOPY));
}

// The usual no-data value of elevation rasters, unless the data use it.
double NodataFor(const Grid& grid) {
    // Only valid nodes count, so a -9999 left in a blank node does not force the other value.
    for (std::size_t k = 0; k < grid.z.size(); ++k)
        if (grid.valid[k] && grid.z[k] == -9999.0) return -DBL_MAX;
    return -9999.0;
}

}  // namespace

std::string RasterDriverFor(const std::string& file) {
    const std::string extension = gis::ExtensionOf(file);
    // A name without an extension also becomes GeoTIFF, before any driver is searched for.
    if (extension == "tif" || extension == "tiff" || extension.empty()) return "GTiff";
    if (GDALDriver* driver = gis::DriverForExtension(extension, [](GDALDriver& d) { return WritesRasters(&d); }))
        return driver->GetDescription();
    throw UsageError("--write-grid: " + file + ": GDAL writes no raster format with the extension ." + extension);
}

void WriteGridRaster(const std::string& file, const std::string& destination, const Grid& grid) {
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(RasterDriverFor(file).c_str());
    std::unique_ptr<GDALDataset, DatasetCloser> work(memory->Create("", grid.nx, grid.ny, 1, GDT_Float64, nullptr));
    if (!work) throw RunError(destination + ": no memory for the grid raster");
    // n nodes span n - 1 gaps: 11 nodes from 0 to 10 give dx = 1 and a left raster edge at -0.5.
    const double dx = (grid.x.back() - grid.x.front()) / (grid.nx - 1);
    const double dy = (grid.y.back() - grid.y.front()) / (grid.ny - 1);
    // Each node is the centre of its pixel; row 0 is the northern row.
    std::array<double, 6> transform{grid.x.front() - 0.5 * dx, dx, 0.0, grid.y.back() + 0.5 * dy, 0.0, -dy};
    work->SetGeoTransform(transform.data());
    if (const auto reference = ToReference(grid.crs)) work->SetSpatialRef(reference.get());
    GDALRasterBand& band = *work->GetRasterBand(1);
    const double nodata = NodataFor(grid);
    band.SetNoDataValue(nodata);
    std::vector<double> row(static_cast<std::size_t>(grid.nx));
    for (int r = 0; r < grid.ny; ++r) {
        // Grid rows run from south to north, raster rows from north to south: with ny = 3, raster
        // row 0 takes grid row 2.
        const std::size_t j = static_cast<std::size_t>(grid.ny - 1 - r);
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = grid.valid[j * grid.nx + i] ? grid.z[j * grid.nx + i] : nodata;
        if (band.RasterIO(GF_Write, 0, r, grid.nx, 1, row.data(), grid.nx, 1, GDT_Float64, 0, 0, nullptr) != CE_None)
            throw RunError(destination + ": filling the grid raster failed");
    }
    // FALSE lets the driver adapt what its format cannot hold exactly instead of refusing the
    // copy.
    std::unique_ptr<GDALDataset, DatasetCloser> written(
        driver->CreateCopy(file.c_str(), work.get(), FALSE, nullptr, nullptr, nullptr));
    const std::string why = TakeGdalError();
    if (!written) throw RunError(destination + ": writing the grid failed" + (why.empty() ? "" : ": " + why));
}

}  // namespace contourmap

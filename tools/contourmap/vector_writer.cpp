/*
 * Writes the bands and isolines of a map through GDAL, into one dataset or two depending on how
 * many file names it is given. Each layer is created, given its fields and filled inside
 * InTransaction, bands before isolines. GDAL failures turn into exceptions through Fail, and the
 * datasets close themselves when one passes. On success they are closed by hand, so that errors
 * raised while closing are still reported.
 */
#include "tools/contourmap/vector_writer.h"

#include <gdal_priv.h>
#include <cpl_string.h>
#include <ogrsf_frmts.h>

#include <filesystem>
#include <memory>

#include "tools/contourmap/gdal_session.h"
#include "tools/contourmap/input_error.h"
#include "tools/contourmap/spatial_reference.h"

namespace contourmap {
namespace {

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using DatasetPtr = std::unique_ptr<GDALDataset, DatasetCloser>;

[[noreturn]] void Fail(const std::string& file, const std::string& what) {
    // GDAL's own reason is fetched before the message is built, and left out with its colon when
    // there is none.
    const std::string why = TakeGdalError();
    throw RunError(file + ": " + what + (why.empty() ? "" : ": " + why));
}

DatasetPtr Create(const std::string& file, const VectorFormat& format) {
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(format.driver.c_str());
    // Zero width, height and bands with GDT_Unknown ask for a dataset without raster. A missing
    // driver and a failed Create both end as null, so one check covers them.
    DatasetPtr dataset(driver ? driver->Create(file.c_str(), 0, 0, 0, GDT_Unknown, nullptr) : nullptr);
    if (!dataset) Fail(file, "cannot create a " + format.driver + " dataset");
    return dataset;
}

OGRLayer* MakeLayer(GDALDataset& dataset, const std::string& file, const char* name, OGRwkbGeometryType type,
                    OGRSpatialReference* crs) {
    // A CSV table keeps no geometry unless asked to write it as WKT.
    CPLStringList options;
    if (std::string(dataset.GetDriverName()) == "CSV") options.SetNameValue("GEOMETRY", "AS_WKT");
    OGRLayer* layer = dataset.CreateLayer(name, crs, type, options.List());
    if (!layer) Fail(file, std::string("cannot create the layer ") + name);
    return layer;
}

void AddField(OGRLayer& layer, const std::string& file, const std::string& name, OGRFieldType type) {
    OGRFieldDefn field(name.c_str(), type);
    if (layer.CreateField(&field) != OGRERR_NONE) Fail(file, "cannot create the field " + name);
}

void Add(OGRLayer& layer, const std::string& file, OGRFeature& feature) {
    if (layer.CreateFeature(&feature) != OGRERR_NONE) Fail(file, "writing a feature failed");
}

// The core hands geometries over as WKB, which OGR reads back exactly.
OGRGeometry* FromWkb(const std::string& file, const std::vector<unsigned char>& wkb) {
    OGRGeometry* geometry = nullptr;
    if (OGRGeometryFactory::createFromWkb(wkb.data(), nullptr, &geometry, wkb.size()) != OGRERR_NONE)
        Fail(file, "a geometry of the map could not be read");
    // The caller owns this raw pointer; both callers hand it straight to SetGeometryDirectly,
    // which takes ownership, so nothing here deletes it.
    return geometry;
}

void WriteBands(OGRLayer& layer, const std::string& file, const std::vector<BandFeature>& bands,
                const VectorOptions& names) {
    AddField(layer, file, "BAND", OFTInteger);
    AddField(layer, file, names.elevMin, OFTReal);
    AddField(layer, file, names.elevMax, OFTReal);
    for (const BandFeature& band : bands) {
        OGRFeature feature(layer.GetLayerDefn());
        // Fields are addressed by the order of the AddField calls above, so the two must change
        // together. Indices also hold where a driver alters a name, as Shapefile does with names
        // over ten characters.
        feature.SetField(0, band.band);
        feature.SetField(1, band.lower);
        feature.SetField(2, band.upper);
        feature.SetGeometryDirectly(FromWkb(file, band.wkb));
        Add(layer, file, feature);
    }
}

void WriteLines(OGRLayer& layer, const std::string& file, const std::vector<IsolineFeature>& lines,
                const VectorOptions& names) {
    AddField(layer, file, names.elev, OFTReal);
    for (const IsolineFeature& piece : lines) {
        OGRFeature feature(layer.GetLayerDefn());
        feature.SetField(0, piece.level);
        feature.SetGeometryDirectly(FromWkb(file, piece.wkb));
        Add(layer, file, feature);
    }
}

// One transaction per layer: GeoPackage and SQLite otherwise commit each
// feature on its own, a hundred times slower. Formats without transactions
// refuse the start, which changes nothing.
template <class Write>
void InTransaction(GDALDataset& dataset, const std::string& file, Write&& write) {
    const bool transaction = dataset.StartTransaction() == OGRERR_NONE;
    // Drops the message of a refused start, which would otherwise turn up in a later failure or in
    // the final check of WriteVectorLayers.
    TakeGdalError();
    write();
    // Commits only what was started. If write throws, this line is skipped and the exception goes
    // on to the caller.
    if (transaction && dataset.CommitTransaction() != OGRERR_NONE) Fail(file, "committing the layer failed");
}

}  // namespace

std::vector<std::string> VectorFileNames(const std::string& path, const VectorFormat& format) {
    if (!format.oneLayerPerFile) return {path};
    const std::filesystem::path p(path);
    // stem removes only the last extension, so "out/dem.v2.shp" gives "out/dem.v2_isolines.shp".
    const std::filesystem::path lines = p.parent_path() / (p.stem().string() + "_isolines" + p.extension().string());
    return {path, lines.string()};
}

void WriteVectorLayers(const std::vector<std::string>& files, const VectorFormat& format,
                       const std::vector<BandFeature>& bands, const std::vector<IsolineFeature>& lines,
                       const VectorOptions& names, const std::string& crs) {
    const std::unique_ptr<OGRSpatialReference> reference = ToReference(crs);
    // files must hold at least one name, since front and back are taken without a check.
    DatasetPtr first = Create(files.front(), format);
    OGRLayer* bandLayer = MakeLayer(*first, files.front(), "bands", wkbMultiPolygon, reference.get());
    InTransaction(*first, files.front(), [&] { WriteBands(*bandLayer, files.front(), bands, names); });
    DatasetPtr second = files.size() > 1 ? Create(files.back(), format) : nullptr;
    // With a single file, second is null and back equals front, so the isolines become another
    // layer of the first dataset.
    GDALDataset& lineSet = second ? *second : *first;
    OGRLayer* lineLayer = MakeLayer(lineSet, files.back(), "isolines", wkbLineString, reference.get());
    InTransaction(lineSet, files.back(), [&] { WriteLines(*lineLayer, files.back(), lines, names); });
    // Drivers may hold data back until closing, and the deleter returns no status. Both datasets
    // are therefore closed before the error check below; left to the end of the scope, a failed
    // final write would go unnoticed.
    second.reset();
    first.reset();
    if (const std::string why = TakeGdalError(); !why.empty()) throw RunError(files.front() + ": " + why);
}

}  // namespace contourmap

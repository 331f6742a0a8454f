/*
 * Picks the GDAL driver for a vector output and notes whether each layer needs its own file. An
 * explicit format name decides alone: it yields a driver or throws, and the path is not looked at.
 * Otherwise the path's extension goes through the preferred table and then the general driver
 * search, with CreatesVectors as the test in each case.
 */
#include "tools/contourmap/vector_format.h"

#include <gdal_priv.h>

#include <map>
#include <set>

#include "tools/contourmap/input_error.h"
#include "tools/contourmap/driver_lookup.h"

namespace contourmap {
namespace {

bool CreatesVectors(GDALDriver* driver) {
    // The null test comes first because GetDriverByName returns null for an unknown name, and
    // callers pass its result on unchecked.
    return driver && driver->GetMetadataItem(GDAL_DCAP_VECTOR) && driver->GetMetadataItem(GDAL_DCAP_CREATE);
}

// Several drivers claim some extensions (.json, .gpkg); these are the ones
// GIS users mean.
const std::map<std::string, std::string>& PreferredDrivers() {
    static const std::map<std::string, std::string> table = {
        {"gpkg", "GPKG"},
        {"geojson", "GeoJSON"},
        {"json", "GeoJSON"},
        {"shp", "ESRI Shapefile"},
        {"fgb", "FlatGeobuf"},
        {"kml", "KML"},
        {"gml", "GML"},
        {"sqlite", "SQLite"},
        {"tab", "MapInfo File"},
        {"csv", "CSV"},
        {"geojsonl", "GeoJSONSeq"},
    };
    return table;
}

VectorFormat Describe(GDALDriver* driver) {
    // Matched exactly against GDAL's driver names; one not listed, such as GPKG, keeps both layers
    // in one file.
    static const std::set<std::string> single = {"GeoJSON",      "GeoJSONSeq", "ESRI Shapefile", "FlatGeobuf", "CSV",
                                                 "MapInfo File", "KML"};
    const std::string name = driver->GetDescription();
    return {name, single.count(name) > 0};
}

}  // namespace

std::optional<VectorFormat> FindVectorFormat(const std::string& path, const std::string& format) {
    GDALDriverManager& drivers = *GetGDALDriverManager();
    if (!format.empty()) {
        GDALDriver* driver = drivers.GetDriverByName(format.c_str());
        if (!CreatesVectors(driver)) throw UsageError("-f: GDAL writes no vector format called '" + format + "'");
        return Describe(driver);
    }
    const std::string extension = ExtensionOf(path);
    if (extension.empty()) return std::nullopt;
    if (auto it = PreferredDrivers().find(extension); it != PreferredDrivers().end()) {
        GDALDriver* driver = drivers.GetDriverByName(it->second.c_str());
        // A preferred driver that is absent or cannot create vectors is no error: the general
        // search below still gets its turn.
        if (CreatesVectors(driver)) return Describe(driver);
    }
    if (GDALDriver* driver = DriverForExtension(extension, [](GDALDriver& d) { return CreatesVectors(&d); }))
        return Describe(driver);
    return std::nullopt;
}

}  // namespace contourmap

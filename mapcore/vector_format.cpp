/*
 * Chooses the GDAL driver for a vector output and the file names that output will use. A driver
 * given by name decides alone; otherwise the path's extension is looked up in a table of
 * preferences first and among GDAL's drivers after that. The resulting VectorFormat also says
 * whether a file holds just one layer, which VectorFileNames turns into one name or two.
 */
#include "mapcore/vector_format.h"

#include <gdal_priv.h>

#include <filesystem>
#include <map>
#include <set>

#include "gis/driver_lookup.h"
#include "mapcore/gdal_messages.h"
#include "mapcore/map_error.h"

namespace mapcore {
namespace {

// Accepts null, so the result of a lookup by name can be passed straight in.
bool CreatesVectors(GDALDriver* driver) {
    return driver && driver->GetMetadataItem(GDAL_DCAP_VECTOR) && driver->GetMetadataItem(GDAL_DCAP_CREATE);
}

// Several drivers claim some extensions (.json, .gpkg); these are the ones
// GIS users mean.
const std::map<std::string, std::string>& PreferredDrivers() {
    // Keys are extensions without the dot; values are GDAL's driver names.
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
    // With these drivers the isolines go to a second file beside the regions. A driver not listed,
    // such as GPKG, gets a single file.
    static const std::set<std::string> single = {"GeoJSON",      "GeoJSONSeq", "ESRI Shapefile", "FlatGeobuf", "CSV",
                                                 "MapInfo File", "KML"};
    const std::string name = driver->GetDescription();
    return {name, single.count(name) > 0};
}

}  // namespace

VectorFormat FindVectorFormat(const std::string& path, const std::string& driver) {
    RegisterGdalDrivers();
    GDALDriverManager& drivers = *GetGDALDriverManager();
    if (!driver.empty()) {
        GDALDriver* named = drivers.GetDriverByName(driver.c_str());
        // A named driver that is absent or cannot create vector data is an error; there is no
        // fallback to the extension.
        if (!CreatesVectors(named)) throw MapError("GDAL writes no vector format called '" + driver + "'");
        return Describe(named);
    }
    if (path.empty()) throw MapError("a vector format needs a file name or a driver");
    const std::string extension = gis::ExtensionOf(path);
    if (extension.empty())
        throw MapError(path + ": the name has no extension that stands for a vector format; name a driver");
    if (auto it = PreferredDrivers().find(extension); it != PreferredDrivers().end()) {
        GDALDriver* preferred = drivers.GetDriverByName(it->second.c_str());
        // If this GDAL lacks the preferred driver or it cannot create files, the general search
        // below still gets its turn.
        if (CreatesVectors(preferred)) return Describe(preferred);
    }
    if (GDALDriver* found = gis::DriverForExtension(extension, [](GDALDriver& d) { return CreatesVectors(&d); }))
        return Describe(found);
    throw MapError(path + ": GDAL writes no vector format with the extension ." + extension);
}

// Puts the suffix before the last extension and keeps the folder: "out/map.v2.shp" becomes
// "out/map.v2_isolines.shp".
std::string IsolineFileName(const std::string& path) {
    const std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + "_isolines" + p.extension().string())).string();
}

// The path as given comes first, the isoline file second.
std::vector<std::string> VectorFileNames(const std::string& path, const VectorFormat& format) {
    if (!format.oneLayerPerFile) return {path};
    return {path, IsolineFileName(path)};
}

}  // namespace mapcore

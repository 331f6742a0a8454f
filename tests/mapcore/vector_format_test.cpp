// Which GDAL vector format a file name or a driver name stands for, and the
// file names of a format of one layer per file.
#include "mapcore/vector_format.h"

#include <gtest/gtest.h>

#include "mapcore/map_error.h"

namespace mapcore {
namespace {

// An empty text stands for a name not given. A driver, where there is one, decides alone, so
// dem.data passes with FlatGeobuf although its extension says nothing; otherwise the extension
// decides, in capitals or small letters.
TEST(VectorFormat, ExtensionOrDriverChoosesTheFormat) {
    struct Case {
        const char* file;
        const char* driver;
        // GDAL's own short name of the driver, compared exactly, its capitals and spaces included.
        const char* expected;
        // True where a second layer needs a second file. VectorFileNames answers two names for
        // such a format and one for the others.
        bool oneLayerPerFile;
    } cases[] = {
        {"dem.gpkg", "", "GPKG", false},
        {"DEM.GPKG", "", "GPKG", false},
        {"dem.geojson", "", "GeoJSON", true},
        {"dem.json", "", "GeoJSON", true},  // not TopoJSON nor ESRIJSON, which claim it too
        {"dem.shp", "", "ESRI Shapefile", true},
        {"dem.fgb", "", "FlatGeobuf", true},
        {"dem.csv", "", "CSV", true},
        {"dem.sqlite", "", "SQLite", false},
        {"dem.data", "FlatGeobuf", "FlatGeobuf", true},
        {"dem.gpkg", "GeoJSON", "GeoJSON", true},  // the driver wins over the extension
        {"", "GPKG", "GPKG", false},
    };
    for (const Case& c : cases) {
        const VectorFormat format = FindVectorFormat(c.file, c.driver);
        EXPECT_EQ(format.driver, c.expected) << c.file << " " << c.driver;
        EXPECT_EQ(format.oneLayerPerFile, c.oneLayerPerFile) << c.file << " " << c.driver;
    }
}

TEST(VectorFormat, RefusalsSayWhy) {
    struct Case {
        const char* file;
        const char* driver;
        // A part of the message only, so the words around it may change without failing the case.
        const char* reason;
    } cases[] = {
        {"dem.gpkg", "NoSuchDriver", "GDAL writes no vector format called 'NoSuchDriver'"},
        {"dem.gpkg", "GTiff", "GDAL writes no vector format called 'GTiff'"},  // a raster driver
        {"dem.gif", "", "dem.gif: GDAL writes no vector format with the extension .gif"},
        {"dem", "", "dem: the name has no extension"},
        {"", "", "a file name or a driver"},
    };
    for (const Case& c : cases) {
        try {
            FindVectorFormat(c.file, c.driver);
            // Reached only when nothing was thrown. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.file << " " << c.driver << " was accepted";
        } catch (const MapError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

// The suffix goes before the last dot of the name: /a.b/dem.v2.fgb keeps the dots of its folder
// and of dem.v2, and a name without a dot gets it at the end.
TEST(VectorFormat, OneLayerFormatsPutTheIsolinesBeside) {
    const std::pair<const char*, const char*> cases[] = {
        {"dem.shp", "dem_isolines.shp"},
        {"out/dem.geojson", "out/dem_isolines.geojson"},
        {"/a.b/dem.v2.fgb", "/a.b/dem.v2_isolines.fgb"},
        {"dem", "dem_isolines"},
    };
    for (const auto& [file, isolines] : cases) EXPECT_EQ(IsolineFileName(file), isolines);
    // The order counts: the file as given comes first, the one for the isolines after it.
    EXPECT_EQ(VectorFileNames("d.shp", FindVectorFormat("d.shp", "")),
              (std::vector<std::string>{"d.shp", "d_isolines.shp"}));
    EXPECT_EQ(VectorFileNames("d.gpkg", FindVectorFormat("d.gpkg", "")), std::vector<std::string>{"d.gpkg"});
}

}  // namespace
}  // namespace mapcore

// The core's vector output as a host meets it, read back through GDAL: both
// layers with their fields and the core's own geometry, the file of the
// isolines for formats of one layer per file, the coordinate system in any
// of GDAL's forms, refusals with their reasons that never reach the host's
// GDAL error handler, and a stop.
#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "contourmap/scratch_folder.h"
#include "isolith_map.h"

namespace {

using contourmap::ScratchFolder;

std::string Reason() {
    return IsolithMapLastError();
}

// A 3 x 3 grid, a peak of 9 in the middle, west to east 10 to 12 and south
// to north 50 to 52 (longitude and latitude where a test says so):
//   y=52  1 2 1
//   y=51  2 9 2
//   y=50  1 2 1
// Levels 1.5 and 5 give three bands: 1 to 1.5 at the corners, 1.5 to 5 and
// 5 to 9 around the peak.
class PeakMap {
public:
    PeakMap() {
        map_ = IsolithMapCreate(3, 3, x_, y_, z_, nullptr, nullptr, nullptr);
        if (map_) IsolithMapContour(map_, 2, levels_);
    }
    ~PeakMap() { IsolithMapDelete(map_); }
    PeakMap(const PeakMap&) = delete;
    PeakMap& operator=(const PeakMap&) = delete;
    IsolithMap* get() const { return map_; }

private:
    const double x_[3] = {10.0, 11.0, 12.0}, y_[3] = {50.0, 51.0, 52.0};
    const double z_[9] = {1, 2, 1, 2, 9, 2, 1, 2, 1};
    const double levels_[2] = {1.5, 5.0};
    IsolithMap* map_ = nullptr;
};

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

Dataset Open(const std::string& file) {
    return Dataset(GDALDataset::Open(file.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
}

IsolithMapVectorOptions Defaults() {
    IsolithMapVectorOptions options;
    IsolithMapVectorOptionsInit(&options, static_cast<int>(sizeof options));
    return options;
}

std::vector<unsigned char> Wkb(const OGRGeometry& geometry) {
    std::vector<unsigned char> out(geometry.WkbSize());
    geometry.exportToWkb(wkbNDR, out.data(), wkbVariantIso);
    return out;
}

std::vector<unsigned char> CoreRegionWkb(IsolithMap* map, int index) {
    std::vector<unsigned char> wkb(
        static_cast<std::size_t>(IsolithMapBandRegion(map, index, nullptr, nullptr, nullptr, nullptr, 0)));
    IsolithMapBandRegion(map, index, nullptr, nullptr, nullptr, wkb.data(), static_cast<int>(wkb.size()));
    return wkb;
}

TEST(VectorOutput, OneFileHoldsBothLayersWithTheirFieldsAndTheCoresGeometry) {
    ScratchFolder folder;
    PeakMap map;
    ASSERT_NE(map.get(), nullptr) << Reason();
    IsolithMapVectorOptions options = Defaults();
    options.elevMin = "LO";
    const std::string file = folder / "peak.gpkg";
    // Written twice: the second replaces the first rather than adding to it.
    ASSERT_EQ(IsolithMapWriteVector(map.get(), file.c_str(), &options, nullptr, nullptr), 3) << Reason();
    ASSERT_EQ(IsolithMapWriteVector(map.get(), file.c_str(), &options, nullptr, nullptr), 3) << Reason();
    Dataset out = Open(file);
    ASSERT_TRUE(out);
    OGRLayer* bands = out->GetLayerByName("bands");
    OGRLayer* lines = out->GetLayerByName("isolines");
    ASSERT_TRUE(bands && lines);
    const double limits[3][2] = {{1.0, 1.5}, {1.5, 5.0}, {5.0, 9.0}};
    int k = 0;
    for (auto& feature : *bands) {
        ASSERT_LT(k, 3);
        EXPECT_EQ(feature->GetFieldAsInteger("BAND"), k);
        EXPECT_EQ(feature->GetFieldAsDouble("LO"), limits[k][0]);
        EXPECT_EQ(feature->GetFieldAsDouble("ELEV_MAX"), limits[k][1]);
        // The regions stay with the map, as IsolithMapMakeBandRegions leaves them.
        EXPECT_EQ(Wkb(*feature->GetGeometryRef()), CoreRegionWkb(map.get(), k)) << "band " << k;
        ++k;
    }
    EXPECT_EQ(k, 3);
    int pieces = 0;
    IsolithMapCounts(map.get(), nullptr, nullptr, &pieces);
    EXPECT_EQ(lines->GetFeatureCount(), pieces);
    for (auto& feature : *lines) {
        const double level = feature->GetFieldAsDouble("ELEV");
        EXPECT_TRUE(level == 1.5 || level == 5.0) << level;
        EXPECT_EQ(wkbFlatten(feature->GetGeometryRef()->getGeometryType()), wkbLineString);
    }
}

TEST(VectorOutput, FormatsOfOneLayerPerFileWriteTheIsolinesBeside) {
    for (const char* name : {"peak.shp", "peak.geojson", "peak.csv", "peak.fgb"}) {
        SCOPED_TRACE(name);
        ScratchFolder folder;
        PeakMap map;
        const std::string file = folder / name;
        int oneLayerPerFile = 0;
        ASSERT_GT(IsolithMapVectorFormat(file.c_str(), nullptr, nullptr, 0, &oneLayerPerFile), 0) << Reason();
        EXPECT_EQ(oneLayerPerFile, 1);
        char lineFile[4096];
        ASSERT_GT(IsolithMapIsolineFileName(file.c_str(), lineFile, sizeof lineFile), 0);
        ASSERT_EQ(IsolithMapWriteVector(map.get(), file.c_str(), nullptr, nullptr, nullptr), 3) << Reason();
        Dataset bands = Open(file), lines = Open(lineFile);
        ASSERT_TRUE(bands && lines);
        EXPECT_EQ(bands->GetLayerCount(), 1);
        EXPECT_EQ(bands->GetLayer(0)->GetFeatureCount(), 3);
        EXPECT_GT(lines->GetLayer(0)->GetFeatureCount(), 0);
        EXPECT_GE(lines->GetLayer(0)->GetLayerDefn()->GetFieldIndex("ELEV"), 0);
    }
}

TEST(VectorOutput, TextsComeAsLengthThenCharacters) {
    char name[8] = "unset";
    EXPECT_EQ(IsolithMapVectorFormat("a.shp", nullptr, name, 8, nullptr), 14);  // "ESRI Shapefile"
    EXPECT_STREQ(name, "unset");
    char room[15];
    EXPECT_EQ(IsolithMapVectorFormat("a.shp", "", room, 15, nullptr), 14);
    EXPECT_STREQ(room, "ESRI Shapefile");
    EXPECT_EQ(IsolithMapIsolineFileName("d/a.shp", nullptr, 0), 16);
    EXPECT_EQ(IsolithMapVectorFormat("a.gif", nullptr, nullptr, 0, nullptr), -1);
    EXPECT_NE(Reason().find("extension .gif"), std::string::npos) << Reason();
}

// The coordinate system in any form GDAL reads reaches both layers, and x
// stays the easting even where the system's own axis order puts latitude
// first (EPSG:4326).
TEST(VectorOutput, CoordinateSystemTextOfAnyFormReachesBothLayers) {
    OGRSpatialReference laea;
    laea.importFromEPSG(3035);
    char* laeaWkt = nullptr;
    laea.exportToWkt(&laeaWkt);
    const std::string wkt = laeaWkt;
    CPLFree(laeaWkt);
    for (const std::string& text : {std::string("EPSG:4326"), wkt, std::string("+proj=utm +zone=33 +datum=WGS84")}) {
        SCOPED_TRACE(text.substr(0, 30));
        ScratchFolder folder;
        PeakMap map;
        IsolithMapVectorOptions options = Defaults();
        options.crs = text.c_str();
        const std::string file = folder / "peak.gpkg";
        ASSERT_EQ(IsolithMapWriteVector(map.get(), file.c_str(), &options, nullptr, nullptr), 3) << Reason();
        OGRSpatialReference expected;
        ASSERT_EQ(expected.SetFromUserInput(text.c_str()), OGRERR_NONE);
        expected.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        Dataset out = Open(file);
        ASSERT_TRUE(out);
        for (const char* name : {"bands", "isolines"}) {
            OGRLayer& layer = *out->GetLayerByName(name);
            ASSERT_TRUE(layer.GetSpatialRef()) << name;
            EXPECT_TRUE(layer.GetSpatialRef()->IsSame(&expected)) << name;
            OGREnvelope extent;
            ASSERT_EQ(layer.GetExtent(&extent), OGRERR_NONE);
            EXPECT_GE(extent.MinX, 10.0) << name;
            EXPECT_LE(extent.MaxX, 12.0) << name;
            EXPECT_GE(extent.MinY, 50.0) << name;
        }
    }
    // KML holds longitude and latitude and turns what it is given into them:
    // x taken as latitude would put the peak at 50 degrees east.
    ScratchFolder folder;
    PeakMap map;
    IsolithMapVectorOptions options = Defaults();
    options.crs = "EPSG:4326";
    const std::string file = folder / "peak.kml";
    ASSERT_EQ(IsolithMapWriteVector(map.get(), file.c_str(), &options, nullptr, nullptr), 3) << Reason();
    Dataset out = Open(file);
    ASSERT_TRUE(out);
    OGREnvelope extent;
    ASSERT_EQ(out->GetLayer(0)->GetExtent(&extent), OGRERR_NONE);
    EXPECT_GE(extent.MinX, 10.0 - 1e-9);
    EXPECT_LE(extent.MaxX, 12.0 + 1e-9);
}

int gHostMessages = 0;
void CPL_STDCALL CountMessage(CPLErr, CPLErrorNum, const char*) {
    ++gHostMessages;
}

// Each refusal answers -1 with its reason, GDAL's words included where GDAL
// refused, and none of GDAL's messages reaches the handler the host set.
TEST(VectorOutput, RefusalsSayWhyAndLeaveTheHostsGdalHandlerAlone) {
    ScratchFolder folder;
    folder.Write("crs.wkt",
                 "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],"
                 "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]");
    const std::string crsFile = folder / "crs.wkt";
    struct Case {
        std::string file;
        void (*change)(IsolithMapVectorOptions&, const std::string& crsFile);
        const char* reason;
    };
    const Case cases[] = {
        {"p.gpkg", [](IsolithMapVectorOptions& o, const std::string&) { o.crs = "EPSG:99999999"; },
         "no coordinate system GDAL knows: "},
        // The text names a system; a file of one is not read.
        {"p.gpkg", [](IsolithMapVectorOptions& o, const std::string& f) { o.crs = f.c_str(); },
         "no coordinate system GDAL knows"},
        {"p.gpkg", [](IsolithMapVectorOptions& o, const std::string&) { o.elev = ""; }, "a field name is empty"},
        {"p.gpkg", [](IsolithMapVectorOptions& o, const std::string&) { o.elevMax = "band"; }, "have one name"},
        {"p.shp", [](IsolithMapVectorOptions& o, const std::string&) { o.elevMin = "ELEVATION_LOW"; },
         "keeps the field name ELEVATION_LOW only as ELEVATION_"},
        {"p.gpkg", [](IsolithMapVectorOptions& o, const std::string&) { o.driver = "GTiff"; },
         "no vector format called 'GTiff'"},
        {"missing/p.gpkg", [](IsolithMapVectorOptions&, const std::string&) {}, "cannot create a GPKG dataset: "},
    };
    CPLErrorHandler hostHandler = CPLSetErrorHandler(&CountMessage);
    gHostMessages = 0;
    {
        PeakMap map;
        for (const Case& c : cases) {
            IsolithMapVectorOptions options = Defaults();
            c.change(options, crsFile);
            const std::string file = folder / c.file;
            EXPECT_EQ(IsolithMapWriteVector(map.get(), file.c_str(), &options, nullptr, nullptr), -1) << c.reason;
            EXPECT_NE(Reason().find(c.reason), std::string::npos) << Reason();
        }
        EXPECT_EQ(IsolithMapWriteVector(nullptr, (folder / "p.gpkg").c_str(), nullptr, nullptr, nullptr), -1);
        EXPECT_NE(Reason().find("no map"), std::string::npos) << Reason();
        EXPECT_EQ(IsolithMapWriteVector(map.get(), nullptr, nullptr, nullptr, nullptr), -1);
        EXPECT_NE(Reason().find("file name"), std::string::npos) << Reason();
    }
    EXPECT_EQ(gHostMessages, 0);
    CPLError(CE_Failure, CPLE_AppDefined, "the host's own");
    EXPECT_EQ(gHostMessages, 1);
    CPLSetErrorHandler(hostHandler);
}

TEST(VectorOutput, AMapWithoutContoursHasNoVectorOutput) {
    const double x[2] = {0, 1}, z[4] = {0, 1, 2, 3};
    IsolithMap* map = IsolithMapCreate(2, 2, x, x, z, nullptr, nullptr, nullptr);
    ASSERT_NE(map, nullptr) << Reason();
    ScratchFolder folder;
    EXPECT_EQ(IsolithMapWriteVector(map, (folder / "p.gpkg").c_str(), nullptr, nullptr, nullptr), -1);
    EXPECT_NE(Reason().find("no contours yet"), std::string::npos) << Reason();
    IsolithMapDelete(map);
}

// stop answers nonzero on its n-th question: while the regions are made
// (1), while they are written (4 and 5), between isoline pieces (6);
// never: the write completes.
TEST(VectorOutput, AStopEndsTheWriteAsAFailure) {
    struct Counter {
        int asked = 0, stopAt = 0;
    };
    const auto stop = [](void* context) -> int {
        auto& counter = *static_cast<Counter*>(context);
        return ++counter.asked == counter.stopAt ? 1 : 0;
    };
    for (int stopAt : {1, 4, 5, 6, 0}) {
        SCOPED_TRACE(stopAt);
        ScratchFolder folder;
        PeakMap map;
        Counter counter;
        counter.stopAt = stopAt;
        const int result = IsolithMapWriteVector(map.get(), (folder / "p.gpkg").c_str(), nullptr, stop, &counter);
        if (stopAt == 0) {
            EXPECT_EQ(result, 3) << Reason();
            EXPECT_EQ(counter.asked, 7);  // three bands made, three written, one stride of pieces
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_NE(Reason().find("stopped before the vector output was complete"), std::string::npos) << Reason();
            EXPECT_EQ(counter.asked, stopAt);
        }
    }
}

}  // namespace

// What contourmap reads through GDAL/OGR: point layers with their values and
// coordinate system, the gridded surface written back as a raster, and the
// inputs it must refuse with one clear message.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "gis_fixtures.h"
#include "program_run.h"

namespace contourmap {
namespace {

// Columns stand 37 apart and each point is shifted by at most 5, so neighbours in a row stay at
// least 27 apart and x is irregular, between 995 and 1708.
double WellX(int k) {
    return 1000.0 + 37.0 * (k % 20) + 5.0 * std::sin(k);
}
// k from 0 to 199 gives rows 0 to 9 and y from 2000 to 2369. The tests call this and WellX again
// to know where the samples are without reading the file.
double WellY(int k) {
    const int row = k / 20;  // 20 wells a row
    return 2000.0 + 41.0 * row;
}

// 200 points of a smooth surface in EPSG:3857 on a layer "wells", with the
// value in the field "depth" and, when withZ, as the points' Z as well.
void WritePoints(const std::string& path, const char* driverName, bool withZ) {
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
    // No raster size and no bands: the driver creates a container for vector layers. The dataset
    // closes when the function returns, which writes out what is pending before the program opens
    // the file.
    Dataset dataset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    ASSERT_TRUE(dataset);
    OGRSpatialReference mercator;
    mercator.importFromEPSG(3857);
    OGRLayer* layer = dataset->CreateLayer("wells", &mercator, withZ ? wkbPoint25D : wkbPoint, nullptr);
    ASSERT_TRUE(layer);
    OGRFieldDefn depth("depth", OFTReal);
    ASSERT_EQ(layer->CreateField(&depth), OGRERR_NONE);
    for (int k = 0; k < 200; ++k) {
        const double x = WellX(k), y = WellY(k);
        // Stays within 50 - 20 = 30 and 50 + 20 = 70; the range checks and the band count in the
        // tests below rest on these limits.
        const double value = 50.0 + 20.0 * std::sin(x / 150.0) * std::cos(y / 120.0);
        OGRFeature feature(layer->GetLayerDefn());
        feature.SetField("depth", value);
        feature.SetGeometryDirectly(withZ ? new OGRPoint(x, y, value) : new OGRPoint(x, y));
        ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
    }
}

bool IsMercator(const OGRSpatialReference* crs) {
    OGRSpatialReference mercator;
    mercator.importFromEPSG(3857);
    // IsSame also looks at the axis mapping, so the reference is given the x, y order of GIS data.
    // A null system counts as no match.
    mercator.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return crs && crs->IsSame(&mercator);
}

TEST(ContourmapGisInput, PointLayerValuesAreGriddedAndTheGridWrittenAsARaster) {
    ScratchFolder folder;
    WritePoints(folder / "wells.gpkg", "GPKG", false);
    // An extent and a radius that leave the grid's corners without a sample.
    ProgramRun run = RunContourmap(
        folder.path(), {"wells.gpkg", "wells.gpkg.png", "-zfield", "depth", "--vector", "out.gpkg", "--write-grid",
                        "grid.tif", "--grid", "40x30", "--extent", "700,1700,2000,2700", "--radius", "150", "-q"});
    ASSERT_EQ(run.status, 0) << run.err;
    Dataset grid = OpenForReading(folder / "grid.tif");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetRasterXSize(), 40);
    EXPECT_EQ(grid->GetRasterYSize(), 30);
    EXPECT_TRUE(IsMercator(grid->GetSpatialRef()));
    GDALRasterBand* band = grid->GetRasterBand(1);
    int hasNodata = 0;
    const double nodata = band->GetNoDataValue(&hasNodata);
    ASSERT_TRUE(hasNodata);
    std::vector<double> values(40 * 30);
    ASSERT_EQ(band->RasterIO(GF_Read, 0, 0, 40, 30, values.data(), 40, 30, GDT_Float64, 0, 0, nullptr), CE_None);
    // Nodes at the pixel centres, row 0 in the north; no data exactly where
    // no sample lies within the radius.
    std::array<double, 6> t{};
    ASSERT_EQ(grid->GetGeoTransform(t.data()), CE_None);
    // 40 nodes span the extent of 1300 with one on each end, which leaves 39 gaps of 33.33;
    // likewise 29 gaps of 34.48 for 1000. The raster's corner lies half a gap further out, at 700
    // - 16.67 = 683.33.
    const double dx = 1300.0 / 39, dy = 1000.0 / 29;
    EXPECT_NEAR(t[0], 700.0 - dx / 2, 1e-9);
    EXPECT_NEAR(t[1], dx, 1e-12);
    EXPECT_NEAR(t[3], 2700.0 + dy / 2, 1e-9);
    EXPECT_NEAR(t[5], -dy, 1e-12);
    int blank = 0;
    for (int row = 0; row < 30; ++row)
        for (int i = 0; i < 40; ++i) {
            // Adding 0.5 moves from the pixel's corner back to its centre, so column 0 gives x =
            // 700 again.
            const double x = t[0] + (i + 0.5) * t[1], y = t[3] + (row + 0.5) * t[5];
            // A plain search over the 200 wells gives the expected gaps independently of the
            // gridder: the node at 700, 1700 is over 400 from the nearest well, so it must be
            // blank.
            double nearest = 1e300;
            for (int k = 0; k < 200; ++k) nearest = std::min(nearest, std::hypot(WellX(k) - x, WellY(k) - y));
            const double v = values[static_cast<std::size_t>(row) * 40 + i];
            blank += v == nodata;
            EXPECT_EQ(v == nodata, nearest > 150.0) << i << ", " << row;
            if (v != nodata) {
                // The samples lie within 30 to 70; the gridded surface may pass these limits by no
                // more than 0.1.
                EXPECT_GE(v, 29.9);
                EXPECT_LE(v, 70.1);
            }
        }
    EXPECT_GT(blank, 0);
    Dataset vectors = OpenForReading(folder / "out.gpkg");
    ASSERT_TRUE(vectors);
    EXPECT_GT(vectors->GetLayerByName("bands")->GetFeatureCount(), 3);
    EXPECT_TRUE(IsMercator(vectors->GetLayerByName("bands")->GetSpatialRef()));
    EXPECT_TRUE(IsMercator(vectors->GetLayerByName("isolines")->GetSpatialRef()));
}

// Points with Z need no field; a CSV file with a geometry column is a point
// layer too.
TEST(ContourmapGisInput, PointsWithZOrInACsvWithGeometry) {
    ScratchFolder folder;
    WritePoints(folder / "wells.geojson", "GeoJSON", true);
    std::string csv = "WKT,depth\n";
    for (int k = 0; k < 200; ++k)
        csv += "\"POINT (" + std::to_string(WellX(k)) + " " + std::to_string(WellY(k)) + ")\"," +
               std::to_string(50.0 + 20.0 * std::sin(WellX(k) / 150.0) * std::cos(WellY(k) / 120.0)) + "\n";
    folder.Write("wells.csv", csv);
    for (auto arguments :
         {std::vector<std::string>{"wells.geojson", "z.gpkg"}, {"wells.csv", "csv.gpkg", "-zfield", "depth"}}) {
        arguments.insert(arguments.end(), {"-i", "5", "-q"});
        ProgramRun run = RunContourmap(folder.path(), arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        Dataset vectors = OpenForReading(folder / arguments[1]);
        ASSERT_TRUE(vectors);
        // With an interval of 5, the levels 35 to 65 lie inside the range of 30 to 70: 7 levels,
        // hence 8 bands.
        EXPECT_EQ(vectors->GetLayerByName("bands")->GetFeatureCount(), 8) << arguments[0];
    }
}

// A headerless x,y,value table on a regular grid is one GDAL's XYZ driver
// would open as a raster of single precision; as a .csv it is read as
// samples in double precision, so large values keep their decimals.
TEST(ContourmapGisInput, HeaderlessCsvOnAGridKeepsDoublePrecision) {
    ScratchFolder folder;
    std::string csv;
    double low = 1e300, high = -1e300;
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 11; ++i) {
            // The values run from 10760000.05 to 10760001.03, so the whole relief is 0.98. A float
            // of this size has steps of 1, which would leave two heights.
            const double value = 10760000.05 + 0.09 * i + 0.01 * j;
            low = std::min(low, value);
            high = std::max(high, value);
            csv +=
                std::to_string(100 + 10 * i) + "," + std::to_string(200 + 10 * j) + "," + std::to_string(value) + "\n";
        }
    folder.Write("heights.csv", csv);
    // The grid has as many nodes each way as there are samples, so the lowest and highest sample
    // can land on nodes and be expected back unchanged.
    ProgramRun run = RunContourmap(folder.path(), {"heights.csv", "heights.gpkg", "--write-grid", "grid.tif", "--grid",
                                                   "11x9", "-i", "0.1", "-q"});
    ASSERT_EQ(run.status, 0) << run.err;
    Dataset grid = OpenForReading(folder / "grid.tif");
    ASSERT_TRUE(grid);
    double range[2] = {0.0, 0.0};
    ASSERT_EQ(grid->GetRasterBand(1)->ComputeRasterMinMax(FALSE, range), CE_None);
    // Single precision rounds both ends to whole numbers.
    EXPECT_NEAR(range[0], low, 1e-6);
    EXPECT_NEAR(range[1], high, 1e-6);
}

// -snodata names the value that marks no data in a raster without one: the
// lake and the notch are cut out as when the raster says so itself.
TEST(ContourmapGisInput, SnodataMarksTheLake) {
    ScratchFolder folder;
    WriteTerrainTiff(folder / "marked.tif", 32633);
    WriteTerrainTiff(folder / "plain.tif", 32633);
    {
        // The inner scope closes the dataset, so the removed marker is gone from the file before
        // the program reads it.
        Dataset tiff(GDALDataset::Open((folder / "plain.tif").c_str(), GDAL_OF_RASTER | GDAL_OF_UPDATE));
        ASSERT_TRUE(tiff);
        tiff->GetRasterBand(1)->DeleteNoDataValue();
    }
    for (auto arguments : {std::vector<std::string>{"marked.tif", "marked.gpkg"},
                           {"plain.tif", "plain.gpkg"},
                           {"plain.tif", "given.gpkg", "-snodata", "-9999"}}) {
        // One fixed level splits the surface into two bands, below and above 400, which gives the
        // sizes expected further down.
        arguments.insert(arguments.end(), {"-fl", "400", "-q"});
        ASSERT_EQ(RunContourmap(folder.path(), arguments).status, 0) << arguments[1];
    }
    auto bands = [&](const char* name) {
        Dataset out = OpenForReading(folder / name);
        std::vector<std::unique_ptr<OGRGeometry>> geometries;
        // The geometries must outlive the feature and the dataset, both gone when the lambda
        // returns, so each is taken out of its feature.
        for (auto& feature : *out->GetLayerByName("bands")) geometries.emplace_back(feature->StealGeometry());
        return geometries;
    };
    const auto marked = bands("marked.gpkg"), plain = bands("plain.gpkg"), given = bands("given.gpkg");
    ASSERT_EQ(marked.size(), 2u);
    ASSERT_EQ(given.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) EXPECT_TRUE(marked[k]->Equals(given[k].get())) << k;
    // Both bands must exist before the first, the one below 400 that takes in the -9999 nodes, is
    // compared by area.
    ASSERT_EQ(plain.size(), 2u);
    // Without it, -9999 is a value: a deep pit where the lake is.
    EXPECT_GT(plain[0]->toMultiPolygon()->get_Area(), marked[0]->toMultiPolygon()->get_Area());
}

TEST(ContourmapGisInput, RefusedInputsGetOneMessageAndNoOutput) {
    ScratchFolder folder;
    // The length is given because the text contains a zero byte; without it the string would end
    // after three bytes.
    folder.Write("junk.bin", std::string("\x89\x01\x02\x00\xff\xfe junk", 11));
    WriteTerrainTiff(folder / "dem.tif", 32633);
    WriteTerrainTiff(folder / "rotated.tif", 32633);
    {
        Dataset tiff(GDALDataset::Open((folder / "rotated.tif").c_str(), GDAL_OF_RASTER | GDAL_OF_UPDATE));
        // The third and fifth terms, 3 and 2, are the rotation terms, which are zero in a north-up
        // raster.
        std::array<double, 6> sheared{500000.0, 25.0, 3.0, 4101525.0, 2.0, -25.0};
        tiff->SetGeoTransform(sheared.data());
    }
    WritePoints(folder / "flat.gpkg", "GPKG", false);
    folder.Write("lines.geojson", R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
                                  R"("geometry":{"type":"LineString","coordinates":[[0,0],[1,1]]}}]})");
    // Called without a code, this writes no .prj, so the unreadable one comes from the next line
    // alone.
    WriteTerrainAsc(folder / "bad.asc");
    folder.Write("bad.prj", "no such system");
    // The listing is taken once the inputs are complete and before the first run. The folder is
    // shared by the cases, so a file left by one run would fail the checks that follow too.
    const std::vector<std::string> inputs = folder.Entries();
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"junk.bin"},
         "contourmap: junk.bin: neither a raster nor samples: GDAL opens it as no raster or point layer, and it is "
         "no CSV text\n"},
        {{"rotated.tif"},
         "contourmap: rotated.tif: the raster is rotated or sheared (its geotransform is not north-up); warp it to "
         "a north-up grid first, for example with gdalwarp\n"},
        {{"dem.tif", "-b", "2"}, "contourmap: dem.tif: -b 2: the raster has 1 band\n"},
        {{"bad.asc", "-b", "3"}, "contourmap: bad.asc: -b 3: an ASCII grid has 1 band\n"},
        {{"flat.gpkg", "-zfield", "height"},
         "contourmap: flat.gpkg (layer wells): no field height; the fields are depth\n"},
        {{"flat.gpkg"},
         "contourmap: flat.gpkg (layer wells): the points have no Z; name the field of the values with -zfield (the "
         "fields are depth)\n"},
        {{"lines.geojson"},
         "contourmap: lines.geojson: GDAL reads it (GeoJSON), but it holds neither a raster nor a layer of points\n"},
        {{"bad.asc"}, "contourmap: bad.prj: not a coordinate system GDAL can read\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        std::vector<std::string> arguments = c.arguments;
        // Both kinds of output are asked for, so a refusal that left either file behind would be
        // noticed.
        arguments.insert(arguments.end(), {"out.gpkg", "--write-grid", "grid.tif"});
        ProgramRun run = RunContourmap(folder.path(), arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(folder.Entries(), inputs);
    }
    // These two argument errors end with status 2, the refusals above with 1. rfind with position
    // 0 tests that the message starts with the text, as more may follow it.
    ProgramRun usage = RunContourmap(folder.path(), {"dem.tif", "out.gpkg", "-a_srs", "EPSG:nonsense"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err.rfind("contourmap: -a_srs: 'EPSG:nonsense' is no coordinate system", 0), 0u) << usage.err;
    EXPECT_EQ(folder.Entries(), inputs);
    // The second name is an image, so the format given with -f has no file to apply to.
    ProgramRun format = RunContourmap(folder.path(), {"dem.tif", "out.png", "-f", "GPKG"});
    EXPECT_EQ(format.status, 2);
    EXPECT_EQ(format.err.rfind("contourmap: -f GPKG: there is no vector output (OUTPUT or --vector FILE)\n", 0), 0u)
        << format.err;
    EXPECT_EQ(folder.Entries(), inputs);
}

}  // namespace
}  // namespace contourmap

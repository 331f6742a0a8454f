// What contourmap writes as GIS layers, read back through GDAL/OGR: band
// regions that cover the data once with valid geometry, isolines at their
// levels, the input's coordinate system, every writable format of note.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <algorithm>
#include <map>
#include <set>

#include "gis_fixtures.h"
#include "program_run.h"

namespace contourmap {
namespace {

const std::vector<std::string> kLevels = {"-fl", "300", "350", "400", "450", "500", "550"};
const std::vector<double> kLevelValues = {300, 350, 400, 450, 500, 550};

struct BandFeature {
    int band;
    double low, high;
    std::unique_ptr<OGRGeometry> geometry;
};

std::vector<BandFeature> ReadBands(OGRLayer& layer, const char* low = "ELEV_MIN", const char* high = "ELEV_MAX") {
    std::vector<BandFeature> bands;
    for (auto& feature : layer)
        bands.push_back({feature->GetFieldAsInteger("BAND"), feature->GetFieldAsDouble(low),
                         feature->GetFieldAsDouble(high), std::unique_ptr<OGRGeometry>(feature->StealGeometry())});
    return bands;
}

// The area of the polygons among the parts of a geometry; lines and points,
// where two bands touch, have none.
double SurfaceArea(const OGRGeometry& geometry) {
    const OGRwkbGeometryType type = wkbFlatten(geometry.getGeometryType());
    if (type == wkbPolygon) return geometry.toPolygon()->get_Area();
    if (type == wkbMultiPolygon) return geometry.toMultiPolygon()->get_Area();
    double area = 0.0;
    if (type == wkbGeometryCollection)
        for (const OGRGeometry* part : *geometry.toGeometryCollection()) area += SurfaceArea(*part);
    return area;
}

ProgramRun RunWithLevels(const ScratchFolder& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), kLevels.begin(), kLevels.end());
    arguments.push_back("-q");
    return RunContourmap(folder.path(), arguments);
}

// The area of each band by the grid itself: every cell whose four corners
// hold data, sampled 20 x 20 times, each sample's value by bilinear
// interpolation. The engine's straight segments and the bilinear surface
// differ by far less than the bound of the test.
std::map<int, double> ReferenceBandAreas() {
    std::map<int, double> areas;
    const int n = 20;
    const double sample = TerrainGrid::kCell / n;
    for (int j = 0; j + 1 < TerrainGrid::kNy; ++j)
        for (int i = 0; i + 1 < TerrainGrid::kNx; ++i) {
            if (TerrainGrid::Value(i, j) == TerrainGrid::kNodata ||
                TerrainGrid::Value(i + 1, j) == TerrainGrid::kNodata ||
                TerrainGrid::Value(i, j + 1) == TerrainGrid::kNodata ||
                TerrainGrid::Value(i + 1, j + 1) == TerrainGrid::kNodata)
                continue;
            for (int b = 0; b < n; ++b)
                for (int a = 0; a < n; ++a) {
                    const double v =
                        TerrainAt(TerrainGrid::X(i) + (a + 0.5) * sample, TerrainGrid::Y(j) + (b + 0.5) * sample);
                    const int band = static_cast<int>(std::upper_bound(kLevelValues.begin(), kLevelValues.end(), v) -
                                                      kLevelValues.begin());
                    areas[band] += sample * sample;
                }
        }
    return areas;
}

TEST(ContourmapGisOutput, BandsCoverTheDataOnceWithValidGeometry) {
    ScratchFolder folder;
    WriteTerrainAsc(folder / "dem.asc");
    ProgramRun run = RunWithLevels(folder, {"dem.asc", "dem.gpkg"});
    ASSERT_EQ(run.status, 0) << run.err;
    Dataset out = OpenForReading(folder / "dem.gpkg");
    ASSERT_TRUE(out);
    OGRLayer* layer = out->GetLayerByName("bands");
    ASSERT_TRUE(layer);
    std::vector<BandFeature> bands = ReadBands(*layer);
    const std::map<int, double> reference = ReferenceBandAreas();
    ASSERT_EQ(bands.size(), reference.size());
    for (const BandFeature& band : bands) {
        SCOPED_TRACE("band " + std::to_string(band.band));
        EXPECT_EQ(PolygonProblems(*band.geometry), "");
        ASSERT_TRUE(reference.count(band.band));
        const double area = band.geometry->toMultiPolygon()->get_Area();
        EXPECT_NEAR(area, reference.at(band.band), 0.005 * reference.at(band.band));
        if (band.band > 0) {
            EXPECT_EQ(band.low, kLevelValues[band.band - 1]);
        }
        if (band.band < 6) {
            EXPECT_EQ(band.high, kLevelValues[band.band]);
        }
    }
    // Bands only share edges: no two overlap by any area.
    for (std::size_t a = 0; a < bands.size(); ++a)
        for (std::size_t b = a + 1; b < bands.size(); ++b) {
            std::unique_ptr<OGRGeometry> common(bands[a].geometry->Intersection(bands[b].geometry.get()));
            ASSERT_TRUE(common);
            const double overlap = SurfaceArea(*common);
            EXPECT_LT(overlap, 1e-6) << "bands " << bands[a].band << " and " << bands[b].band;
        }
}

// Noise and scattered nodes without data: rings that touch themselves and
// the data's edge everywhere. The bands stay valid, disjoint and together
// cover exactly the data's area.
TEST(ContourmapGisOutput, RaggedDataStillGivesValidDisjointBands) {
    ScratchFolder folder;
    {
        std::ofstream asc(folder / "ragged.asc");
        const int n = 150;
        asc << "ncols " << n << "\nnrows " << n << "\nxllcenter 0\nyllcenter 0\ncellsize 1\nNODATA_value -9999\n";
        std::mt19937 random(7);
        std::normal_distribution<double> noise(0.0, 0.05);
        std::uniform_real_distribution<double> share(0.0, 1.0);
        for (int j = n - 1; j >= 0; --j) {
            for (int i = 0; i < n; ++i) {
                const double x = 10.0 * i / n, y = 10.0 * j / n;
                const bool blank = share(random) < 0.02 || std::hypot(i - 40, j - 90) < 12;
                asc << (i ? " " : "")
                    << (blank ? -9999.0 : std::sin(x) * std::cos(y) + 0.3 * std::sin(3 * x + 1) + noise(random));
            }
            asc << "\n";
        }
    }
    ProgramRun run = RunContourmap(folder.path(), {"ragged.asc", "ragged.gpkg", "--count", "12", "-q"});
    ASSERT_EQ(run.status, 0) << run.err;
    Dataset out = OpenForReading(folder / "ragged.gpkg");
    ASSERT_TRUE(out);
    std::vector<BandFeature> bands = ReadBands(*out->GetLayerByName("bands"));
    ASSERT_GE(bands.size(), 8u);
    double sum = 0.0;
    OGRMultiPolygon all;
    for (const BandFeature& band : bands) {
        EXPECT_EQ(PolygonProblems(*band.geometry), "") << "band " << band.band;
        sum += SurfaceArea(*band.geometry);
        for (const OGRPolygon* part : *band.geometry->toMultiPolygon()) all.addGeometry(part);
    }
    std::unique_ptr<OGRGeometry> united(all.UnionCascaded());
    ASSERT_TRUE(united);
    EXPECT_NEAR(SurfaceArea(*united), sum, 1e-6 * sum);
}

TEST(ContourmapGisOutput, IsolinesLieAtTheirLevel) {
    ScratchFolder folder;
    WriteTerrainAsc(folder / "dem.asc");
    ProgramRun run =
        RunContourmap(folder.path(), {"dem.asc", "dem.gpkg", "-i", "50", "-off", "25", "-a", "HEIGHT", "-q"});
    ASSERT_EQ(run.status, 0) << run.err;
    Dataset out = OpenForReading(folder / "dem.gpkg");
    ASSERT_TRUE(out);
    OGRLayer* layer = out->GetLayerByName("isolines");
    ASSERT_TRUE(layer);
    std::set<double> levels;
    for (auto& feature : *layer) {
        const double level = feature->GetFieldAsDouble("HEIGHT");
        levels.insert(level);
        const OGRGeometry& geometry = *feature->GetGeometryRef();
        ASSERT_EQ(LineProblems(geometry), "");
        // Each vertex lies on a cell's side, where the surface is linear.
        for (const OGRPoint& point : *geometry.toLineString())
            ASSERT_NEAR(TerrainAt(point.getX(), point.getY()), level, 1e-6) << point.getX() << " " << point.getY();
    }
    // Every level at 25 m plus a multiple of 50 m within the data's range.
    double low = 1e9, high = -1e9;
    for (int j = 0; j < TerrainGrid::kNy; ++j)
        for (int i = 0; i < TerrainGrid::kNx; ++i)
            if (TerrainGrid::Value(i, j) != TerrainGrid::kNodata) {
                low = std::min(low, TerrainGrid::Value(i, j));
                high = std::max(high, TerrainGrid::Value(i, j));
            }
    std::set<double> expected;
    for (double level = 25.0; level < high; level += 50.0)
        if (level > low) expected.insert(level);
    EXPECT_EQ(levels, expected);
}

// The same nodes as an ASCII grid with a .prj and as a GeoTIFF: the same
// polygons, and the input's coordinate system on both layers of each.
TEST(ContourmapGisOutput, GeoTiffAndAsciiGridGiveTheSameBandsInTheirCrs) {
    ScratchFolder folder;
    WriteTerrainAsc(folder / "dem.asc", 32633);
    WriteTerrainTiff(folder / "dem.tif", 32633);
    ASSERT_EQ(RunWithLevels(folder, {"dem.asc", "asc.gpkg"}).status, 0);
    ASSERT_EQ(RunWithLevels(folder, {"dem.tif", "tif.gpkg"}).status, 0);
    Dataset fromAsc = OpenForReading(folder / "asc.gpkg"), fromTiff = OpenForReading(folder / "tif.gpkg");
    ASSERT_TRUE(fromAsc && fromTiff);
    OGRSpatialReference utm;
    utm.importFromEPSG(32633);
    for (GDALDataset* out : {fromAsc.get(), fromTiff.get()})
        for (const char* name : {"bands", "isolines"}) {
            const OGRSpatialReference* crs = out->GetLayerByName(name)->GetSpatialRef();
            ASSERT_TRUE(crs) << name;
            EXPECT_TRUE(crs->IsSame(&utm)) << name;
        }
    std::vector<BandFeature> a = ReadBands(*fromAsc->GetLayerByName("bands"));
    std::vector<BandFeature> b = ReadBands(*fromTiff->GetLayerByName("bands"));
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].band, b[k].band);
        EXPECT_TRUE(a[k].geometry->Equals(b[k].geometry.get())) << "band " << a[k].band;
    }
}

// Formats of one layer per file put the isolines beside the bands; every
// format gets the same features, names and coordinate system.
TEST(ContourmapGisOutput, EachFormatHoldsBothLayers) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> files;  // bands first
    } cases[] = {
        {{"dem.asc", "dem.gpkg"}, {"dem.gpkg"}},
        {{"dem.asc", "dem.geojson"}, {"dem.geojson", "dem_isolines.geojson"}},
        {{"dem.asc", "dem.shp"}, {"dem.shp", "dem_isolines.shp"}},
        {{"dem.asc", "dem.fgb"}, {"dem.fgb", "dem_isolines.fgb"}},
        {{"dem.asc", "dem.data", "-f", "FlatGeobuf"}, {"dem.data", "dem_isolines.data"}},
        {{"dem.asc", "map.png", "--vector", "dem.gpkg"}, {"dem.gpkg"}},
        {{"dem.asc", "map.png", "--geojson", "dem.json"}, {"dem.json", "dem_isolines.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.front());
        ScratchFolder folder;
        WriteTerrainAsc(folder / "dem.asc");
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"-amin", "LOW", "-amax", "HIGH", "-a_srs", "EPSG:3035"});
        ProgramRun run = RunWithLevels(folder, arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        Dataset bandsFile = OpenForReading(folder / c.files.front());
        Dataset linesFile = OpenForReading(folder / c.files.back());
        ASSERT_TRUE(bandsFile && linesFile);
        OGRLayer* bands = c.files.size() == 1 ? bandsFile->GetLayerByName("bands") : bandsFile->GetLayer(0);
        OGRLayer* lines = c.files.size() == 1 ? linesFile->GetLayerByName("isolines") : linesFile->GetLayer(0);
        ASSERT_TRUE(bands && lines);
        EXPECT_EQ(bands->GetFeatureCount(), 7);
        EXPECT_GT(lines->GetFeatureCount(), 10);
        // Some formats keep the features in an order of their own.
        std::map<int, std::pair<double, double>> ranges;
        for (const BandFeature& band : ReadBands(*bands, "LOW", "HIGH")) ranges[band.band] = {band.low, band.high};
        ASSERT_EQ(ranges.size(), 7u);
        EXPECT_LT(ranges[0].first, 300.0);
        EXPECT_EQ(ranges[0].second, 300.0);
        EXPECT_EQ(ranges[3], std::make_pair(400.0, 450.0));
        EXPECT_EQ(ranges[6].first, 550.0);
        EXPECT_GT(ranges[6].second, 550.0);
        OGRSpatialReference laea;
        laea.importFromEPSG(3035);
        laea.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        ASSERT_TRUE(bands->GetSpatialRef());
        EXPECT_TRUE(bands->GetSpatialRef()->IsSame(&laea));
    }
}

}  // namespace
}  // namespace contourmap

/*
 * Builds one synthetic terrain, writes it as an ASCII grid or a GeoTIFF, and judges geometry read
 * back from output files. TerrainGrid::Value is the single source of heights: both writers and
 * TerrainAt take their nodes from it, so results from either file can be compared with each other
 * and with the surface itself. The two checkers return their findings as text, which lets a test
 * compare with an empty string and show what was wrong.
 */
#include "gis_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace contourmap {

double TerrainGrid::Value(int i, int j) {
    // The formula below cannot fall under 400 - 150 - 60 = 190, since x is not negative on the
    // grid, so comparing a value with kNodata never mistakes a height for a gap.
    if (i >= 30 && i <= 41 && j >= 20 && j <= 29) return kNodata;  // the lake
    if (j == kNy - 1 && i >= 60 && i <= 66) return kNodata;        // the notch
    const double x = i / 10.0, y = j / 10.0;
    return 400.0 + 150.0 * std::sin(x) * std::cos(0.8 * y) + 60.0 * std::cos(1.7 * x + 0.5 * y) + 12.0 * x;
}

void WriteTerrainAsc(const std::string& path, int epsg) {
    std::ofstream out(path);
    // 17 significant digits bring each double back unchanged; with fewer, the ASCII grid and the
    // GeoTIFF would hold slightly different heights.
    out.precision(17);
    out << "ncols " << TerrainGrid::kNx << "\nnrows " << TerrainGrid::kNy << "\nxllcenter " << TerrainGrid::kX0
        << "\nyllcenter " << TerrainGrid::kY0 << "\ncellsize " << TerrainGrid::kCell << "\nNODATA_value "
        << TerrainGrid::kNodata << "\n";
    for (int j = TerrainGrid::kNy - 1; j >= 0; --j) {
        for (int i = 0; i < TerrainGrid::kNx; ++i) out << (i ? " " : "") << TerrainGrid::Value(i, j);
        out << "\n";
    }
    if (epsg == 0) return;
    OGRSpatialReference reference;
    reference.importFromEPSG(epsg);
    reference.morphToESRI();
    char* wkt = nullptr;
    reference.exportToWkt(&wkt);
    // dem.asc gets dem.prj. The text comes from GDAL's allocator, so CPLFree releases it.
    std::ofstream(path.substr(0, path.rfind('.')) + ".prj") << wkt;
    CPLFree(wkt);
}

void WriteTerrainTiff(const std::string& path, int epsg) {
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    Dataset tiff(driver->Create(path.c_str(), TerrainGrid::kNx, TerrainGrid::kNy, 1, GDT_Float64, nullptr));
    ASSERT_TRUE(tiff);
    const double half = TerrainGrid::kCell / 2;
    // GDAL's transform starts at the outer corner of the north-west pixel, while the grid's
    // coordinates are pixel centres, hence the half cell: 500000 - 12.5 = 499987.5 and 4101500 +
    // 12.5 = 4101512.5. The row step is negative because rows run south.
    std::array<double, 6> transform{
        TerrainGrid::kX0 - half, TerrainGrid::kCell, 0.0, TerrainGrid::Y(TerrainGrid::kNy - 1) + half, 0.0,
        -TerrainGrid::kCell};
    tiff->SetGeoTransform(transform.data());
    OGRSpatialReference reference;
    reference.importFromEPSG(epsg);
    tiff->SetSpatialRef(&reference);
    GDALRasterBand* band = tiff->GetRasterBand(1);
    band->SetNoDataValue(TerrainGrid::kNodata);
    std::vector<double> row(TerrainGrid::kNx);
    for (int r = 0; r < TerrainGrid::kNy; ++r) {
        // Raster row 0 is the northern one, grid row 60.
        for (int i = 0; i < TerrainGrid::kNx; ++i) row[i] = TerrainGrid::Value(i, TerrainGrid::kNy - 1 - r);
        ASSERT_EQ(band->RasterIO(GF_Write, 0, r, TerrainGrid::kNx, 1, row.data(), TerrainGrid::kNx, 1, GDT_Float64, 0,
                                 0, nullptr),
                  CE_None);
    }
}

Dataset OpenForReading(const std::string& path) {
    GDALAllRegister();
    Dataset dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_READONLY));
    // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT; the
    // caller still has to test the pointer.
    EXPECT_TRUE(dataset) << path;
    return dataset;
}

namespace {

void RingProblems(const OGRLinearRing& ring, std::ostringstream& problems) {
    const int n = ring.getNumPoints();
    // A closed ring repeats its first point, so a triangle already counts 4.
    if (n < 4) problems << "a ring of " << n << " points; ";
    if (ring.get_Area() == 0.0) problems << "a ring of no area; ";
    for (int i = 1; i < n; ++i)
        if (ring.getX(i) == ring.getX(i - 1) && ring.getY(i) == ring.getY(i - 1))
            problems << "vertex " << i << " repeats the one before; ";
}

}  // namespace

std::string PolygonProblems(const OGRGeometry& geometry) {
    std::ostringstream problems;
    if (!geometry.IsValid()) problems << "invalid by GEOS; ";
    auto polygon = [&](const OGRPolygon& p) {
        for (const OGRLinearRing* ring : p) RingProblems(*ring, problems);
        if (p.getExteriorRing() && p.getExteriorRing()->isClockwise()) problems << "a clockwise shell; ";
        for (int i = 0; i < p.getNumInteriorRings(); ++i)
            if (!p.getInteriorRing(i)->isClockwise()) problems << "a counter-clockwise hole; ";
    };
    const OGRwkbGeometryType type = wkbFlatten(geometry.getGeometryType());
    if (type == wkbPolygon) {
        polygon(*geometry.toPolygon());
    } else if (type == wkbMultiPolygon) {
        for (const OGRPolygon* p : *geometry.toMultiPolygon()) polygon(*p);
    } else {
        problems << "not a polygon but " << geometry.getGeometryName() << "; ";
    }
    return problems.str();
}

std::string LineProblems(const OGRGeometry& geometry) {
    std::ostringstream problems;
    if (wkbFlatten(geometry.getGeometryType()) != wkbLineString) return "not a LineString";
    const OGRLineString& line = *geometry.toLineString();
    if (line.getNumPoints() < 2) problems << "fewer than 2 points; ";
    for (int i = 1; i < line.getNumPoints(); ++i)
        if (line.getX(i) == line.getX(i - 1) && line.getY(i) == line.getY(i - 1))
            problems << "vertex " << i << " repeats the one before; ";
    return problems.str();
}

double TerrainAt(double x, double y) {
    const double u = (x - TerrainGrid::kX0) / TerrainGrid::kCell, v = (y - TerrainGrid::kY0) / TerrainGrid::kCell;
    // A point on the eastern edge belongs to the last cell: at u = 80 the index is held at 79 and
    // s becomes 1, so column 81 is never read; the northern edge works alike. Further in, x =
    // 500030 gives u = 1.2, i = 1 and s = 0.2. Nothing holds the index from below, so x and y must
    // not lie west or south of the grid.
    const int i = std::min(static_cast<int>(std::floor(u)), TerrainGrid::kNx - 2);
    const int j = std::min(static_cast<int>(std::floor(v)), TerrainGrid::kNy - 2);
    const double s = u - i, t = v - j;
    return (1 - s) * (1 - t) * TerrainGrid::Value(i, j) + s * (1 - t) * TerrainGrid::Value(i + 1, j) +
           (1 - s) * t * TerrainGrid::Value(i, j + 1) + s * t * TerrainGrid::Value(i + 1, j + 1);
}

}  // namespace contourmap

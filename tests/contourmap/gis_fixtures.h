#pragma once

// Inputs made with GDAL and outputs read back through it, for the tests of
// what contourmap reads and writes as GIS data.
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <memory>
#include <string>
#include <vector>

namespace contourmap {

// A terrain-like surface of 81 x 61 nodes, 25 m apart, with a rectangular
// lake of no data (columns 30 to 41, rows 20 to 29) and a notch of no data in
// the northern edge. The nodes of row j lie at y = kY0 + 25 j, north up.
struct TerrainGrid {
    static constexpr int kNx = 81, kNy = 61;
    static constexpr double kX0 = 500000.0, kY0 = 4100000.0, kCell = 25.0, kNodata = -9999.0;
    static double Value(int i, int j);  // kNodata where there is no data
    static double X(int i) { return kX0 + kCell * i; }
    static double Y(int j) { return kY0 + kCell * j; }
};

// The grid as an ESRI ASCII file (northern row first), optionally with a
// .prj beside it holding the ESRI form of epsg.
void WriteTerrainAsc(const std::string& path, int epsg = 0);

// The same nodes as a one-band Float64 GeoTIFF in EPSG:epsg.
void WriteTerrainTiff(const std::string& path, int epsg);

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

// Opens a vector or raster file for reading; fails the test when it cannot.
Dataset OpenForReading(const std::string& path);

// Every problem that a GIS would find with a polygon geometry: invalid by
// GEOS, a ring of fewer than 4 points, of no area, or with a vertex that
// repeats the one before, a shell that is not counter-clockwise or a hole
// that is not clockwise (GeoJSON's rule). Empty when there is none.
std::string PolygonProblems(const OGRGeometry& geometry);

// The same for a line: fewer than 2 points or a repeated vertex.
std::string LineProblems(const OGRGeometry& geometry);

// Bilinear interpolation of TerrainGrid at (x, y), inside a cell whose four
// corners hold data.
double TerrainAt(double x, double y);

}  // namespace contourmap

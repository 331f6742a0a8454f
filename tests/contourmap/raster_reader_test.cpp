/*
 * Reads a small in-memory GDAL raster into a Grid and checks node coordinates, values and validity
 * flags, then the refusals and a cancelled read. The three ways a read can end are kept apart: a
 * grid, an exception with a message, or nullopt after a cancel request.
 */
#include "tools/contourmap/raster_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <csignal>
#include <memory>

#include "error_text.h"
#include "tools/contourmap/cancel_signal.h"
#include "tools/contourmap/gdal_session.h"

namespace contourmap {
namespace {

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

// 3 x 2 pixels in memory, first row first:
//
//   row 0:  1    2    NaN
//   row 1:  4   -99   6
Dataset Raster(std::array<double, 6> transform, bool withNodata = true) {
    // GDAL must be started before the MEM driver can be looked up.
    StartGdal();
    Dataset raster(GetGDALDriverManager()->GetDriverByName("MEM")->Create("", 3, 2, 1, GDT_Float64, nullptr));
    raster->SetGeoTransform(transform.data());
    double values[6] = {1, 2, NAN, 4, -99, 6};
    EXPECT_EQ(raster->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 3, 2, values, 3, 2, GDT_Float64, 0, 0, nullptr),
              CE_None);
    if (withNodata) raster->GetRasterBand(1)->SetNoDataValue(-99);
    return raster;
}

Grid Read(GDALDataset& raster, const InputOptions& options = {}) {
    std::optional<Grid> grid = ReadRaster(raster, "r.tif", options, false);
    EXPECT_TRUE(grid);
    // EXPECT_TRUE does not stop the test, so a missing grid becomes an empty one for the
    // comparisons that follow.
    return grid ? *grid : Grid{};
}

TEST(RasterReader, NodesAtPixelCentresAscendingWhicheverWayTheRowsRun) {
    // North-up traced: the column centres are 10 + 2 * 0.5 = 11, then 13 and 15; the row centres
    // are 20 - 4 * 0.5 = 18 and 14. Ascending y puts row 1 first, so z starts 4, 0, 6, with value
    // 0 and valid 0 where -99 stood.
    struct Case {
        const char* what;
        std::array<double, 6> transform;
        std::vector<double> x, y, z;
        std::vector<int> valid;
    } cases[] = {
        {"north-up", {10, 2, 0, 20, 0, -4}, {11, 13, 15}, {14, 18}, {4, 0, 6, 1, 2, 0}, {1, 0, 1, 1, 1, 0}},
        {"south-up", {10, 2, 0, 20, 0, 4}, {11, 13, 15}, {22, 26}, {1, 2, 0, 4, 0, 6}, {1, 1, 0, 1, 0, 1}},
        {"east-to-west", {10, -2, 0, 20, 0, -4}, {5, 7, 9}, {14, 18}, {6, 0, 4, 0, 2, 1}, {1, 0, 1, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        Dataset raster = Raster(c.transform);
        Grid g = Read(*raster);
        EXPECT_EQ(g.nx, 3) << c.what;
        EXPECT_EQ(g.x, c.x) << c.what;
        EXPECT_EQ(g.y, c.y) << c.what;
        EXPECT_EQ(g.z, c.z) << c.what;
        EXPECT_EQ(g.valid, c.valid) << c.what;
    }
}

TEST(RasterReader, GivenNodataReplacesTheRasters) {
    Dataset raster = Raster({0, 1, 0, 2, 0, -1}, false);
    EXPECT_EQ(Read(*raster).valid, (std::vector<int>{1, 1, 1, 1, 1, 0}));  // only NaN is blank
    InputOptions options;
    options.nodata = 2.0;
    // Row 1 comes first, so the 2 of row 0 is the fifth node.
    EXPECT_EQ(Read(*raster, options).valid, (std::vector<int>{1, 1, 1, 1, 0, 0}));
}

TEST(RasterReader, RefusesWhatItCannotContour) {
    // The third number, 0.5, shifts x with the row, so no single list of x values fits both rows.
    Dataset rotated = Raster({0, 1, 0.5, 2, 0, -1});
    EXPECT_EQ(ErrorText([&] { Read(*rotated); }).rfind("r.tif: the raster is rotated or sheared", 0), 0u);
    Dataset plain = Raster({0, 1, 0, 2, 0, -1});
    InputOptions second;
    second.band = 2;
    EXPECT_EQ(ErrorText([&] { ReadRaster(*plain, "r.tif", second, false); }), "r.tif: -b 2: the raster has 1 band");
    InputOptions everything;
    // A new MEM raster holds zeros, so no-data 0 blanks all four nodes.
    everything.nodata = 0;
    Dataset blank(GetGDALDriverManager()->GetDriverByName("MEM")->Create("", 2, 2, 1, GDT_Float64, nullptr));
    EXPECT_EQ(ErrorText([&] { ReadRaster(*blank, "r.tif", everything, false); }),
              "r.tif: every node holds the no-data value");
}

TEST(RasterReader, ACancelRequestStopsTheRead) {
    Dataset raster = Raster({0, 1, 0, 2, 0, -1});
    // CancelSignal must exist before the raise, as SIGINT ends the process by default.
    CancelSignal cancel;
    std::raise(SIGINT);
    EXPECT_FALSE(ReadRaster(*raster, "r.tif", {}, false).has_value());
}

}  // namespace
}  // namespace contourmap

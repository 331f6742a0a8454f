/*
 * Writes hand-made contour results to a string stream and compares the whole text, so the order of
 * features, the line breaks, the separators and the digits are all fixed by these tests. The first
 * result mixes shapes to be kept with shapes too short to draw.
 */
#include "tools/contourmap/geojson_writer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace contourmap {
namespace {

TEST(GeoJsonWriter, WritesLinesThenPolygonsWithTheirProperties) {
    ContourResult result;
    result.levels = {1.5};
    // Coordinates are expected with 17 significant digits, enough to read back the same double:
    // 0.1 appears as 0.10000000000000001.
    result.lines.push_back({1.5, {{0, 1, 2}, {0.1, 0.2, 1.0 / 3.0}}});
    result.lines.push_back({1.5, {{5}, {5}}});                          // a single point is no line
    result.polygons.push_back({0, 1.5, {{0, 1}, {0, 1}}});              // too short for a ring
    result.polygons.push_back({1, 1.5, {{0, 1, 1, 0}, {0, 0, 1, 0}}});  // closed already
    // Three points become four positions, the first one repeated at the end, while the ring above
    // already ends where it began and gains none.
    result.polygons.push_back({2, 1.5, {{0, 2, 2}, {0, 0, 2}}});        // closed here
    std::ostringstream out;
    WriteGeoJson(out, result);
    EXPECT_EQ(out.str(),
              "{\"type\":\"FeatureCollection\",\"features\":[\n"
              "{\"type\":\"Feature\",\"properties\":{\"level\":1.5},\"geometry\":{\"type\":\"LineString\","
              "\"coordinates\":[[0,0.10000000000000001],[1,0.20000000000000001],[2,0.33333333333333331]]}},\n"
              "{\"type\":\"Feature\",\"properties\":{\"band\":1,\"level\":1.5,\"order\":1},\"geometry\":{\"type\":"
              "\"Polygon\",\"coordinates\":[[[0,0],[1,0],[1,1],[0,0]]]}},\n"
              "{\"type\":\"Feature\",\"properties\":{\"band\":2,\"level\":1.5,\"order\":2},\"geometry\":{\"type\":"
              "\"Polygon\",\"coordinates\":[[[0,0],[2,0],[2,2],[0,0]]]}}\n"
              "]}\n");
}

TEST(GeoJsonWriter, EmptyResultIsAnEmptyCollection) {
    std::ostringstream out;
    WriteGeoJson(out, ContourResult{});
    EXPECT_EQ(out.str(), "{\"type\":\"FeatureCollection\",\"features\":[\n]}\n");
}

}  // namespace
}  // namespace contourmap

// The bulk copy of the results against the one-line-at-a-time queries.
#include <gtest/gtest.h>

#include <vector>

#include "isolith.h"
#include "isolith_ext.h"

namespace {

// 5 x 5 nodes: a hill of 4 with a blank node (o) at its foot, so that the
// results hold a hole's polygons besides the levels' own.
//
//   0 0 0 0 0
//   0 2 2 2 0
//   0 2 4 2 0
//   0 2 2 o 0
//   0 0 0 0 0
const double kX[] = {0, 1, 2, 3, 4};
// The rows are 10 apart and the columns 1 apart, so swapped x and y values cannot compare equal by
// accident.
const double kY[] = {0, 10, 20, 30, 40};
// Stored row by row. The 9 at index 3 * 5 + 3 = 18 is the node drawn as o: it is blank only where
// kValid is passed too. Through plain ContourSetGrid it is an ordinary height and the highest one.
const double kZ[] = {0, 0, 0, 0, 0, 0, 2, 2, 2, 0, 0, 2, 4, 2, 0, 0, 2, 2, 9, 0, 0, 0, 0, 0, 0};
const int kValid[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1};

// The vertices of line i are xs and ys from offsets[i] up to, but not including, offsets[i + 1].
// So offsets has one entry more than there are lines, and the last one is the total vertex count.
struct Bulk {
    std::vector<int> offsets, bands;
    std::vector<double> levels, xs, ys;
};

// One line as the per-index queries give it.
struct Line {
    double level = 0;
    // Stays -1 for isolines, the same value ReadBulk puts into bands beforehand, so the two
    // readings can be compared without a special case.
    int band = -1;
    std::vector<double> xs, ys;
};

// Asks for the sizes first, then passes buffers of exactly those sizes. The checks are EXPECT and
// not ASSERT because a function that returns a value cannot use gtest's fatal assertions.
Bulk ReadBulk(int list) {
    int lines = -1, vertices = -1;
    EXPECT_GE(IsolithResultsGetSizes(list, &lines, &vertices), 0);
    Bulk bulk;
    bulk.offsets.assign(lines + 1, -1);
    // The -1 shows which bands the copy left unwritten.
    bulk.bands.assign(lines, -1);
    bulk.levels.assign(lines, 0);
    bulk.xs.assign(vertices, 0);
    bulk.ys.assign(vertices, 0);
    EXPECT_EQ(IsolithResultsGetAll(list, lines, vertices, bulk.offsets.data(), bulk.levels.data(), bulk.bands.data(),
                                   bulk.xs.data(), bulk.ys.data()),
              lines);
    return bulk;
}

// List 0 is read through the polygon queries and any other number through the polyline ones. Each
// line takes two calls: the first gives the vertex count, by which xs and ys must be sized before
// the second writes into them.
std::vector<Line> ReadOneByOne(int list) {
    const bool polygons = list == 0;
    const int n = polygons ? ContourPolygonsGetContoursCount() : ContourPolygonsGetPolylinesCount();
    std::vector<Line> lines(n);
    for (int i = 0; i < n; ++i) {
        int count = 0;
        Line& line = lines[i];
        (polygons ? ContourPolygonsGetLineParameter : ContourPolygonsGetPolylineParameter)(i, &count, &line.level);
        line.xs.resize(count);
        line.ys.resize(count);
        (polygons ? ContourPolygonsGetContourVertices : ContourPolygonsGetPolylineVertices)(i, &count, line.xs.data(),
                                                                                            line.ys.data());
        if (polygons) line.band = ContourPolygonsGetLineColorIndex(i);
    }
    return lines;
}

// The exports take no handle and work on one object held by the library, so each test creates it
// and must delete it again before the next test starts.
class BulkResults : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ContourCreate(), 0); }
    void TearDown() override { EXPECT_EQ(ContourDelete(), 0); }
};

TEST_F(BulkResults, BothListsMatchTheQueriesLineForLine) {
    ASSERT_EQ(ContourSetGridEx(5, 5, kX, kY, kZ, kValid), 0);
    const double levels[] = {0, 1, 3};
    // More than three polygons from three levels: at least one level has to yield more than a
    // single ring, as the blank node should bring about.
    ASSERT_GT(ContourCalculateContours(3, levels), 3);
    for (int list : {0, 1}) {
        SCOPED_TRACE(list);
        const Bulk bulk = ReadBulk(list);
        const std::vector<Line> lines = ReadOneByOne(list);
        ASSERT_EQ(bulk.levels.size(), lines.size());
        // With no lines the loop below would compare nothing and still pass.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(bulk.offsets.front(), 0);
        EXPECT_EQ(bulk.offsets.back(), static_cast<int>(bulk.xs.size()));
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::vector<double> xs(bulk.xs.begin() + bulk.offsets[i], bulk.xs.begin() + bulk.offsets[i + 1]);
            const std::vector<double> ys(bulk.ys.begin() + bulk.offsets[i], bulk.ys.begin() + bulk.offsets[i + 1]);
            // Exact comparison, without a tolerance: both ways must hand out the very same stored
            // doubles.
            EXPECT_EQ(xs, lines[i].xs) << i;
            EXPECT_EQ(ys, lines[i].ys) << i;
            EXPECT_EQ(bulk.levels[i], lines[i].level) << i;
            EXPECT_EQ(bulk.bands[i], lines[i].band) << i;  // -1 left for isolines
        }
    }
}

TEST_F(BulkResults, EmptyListsGiveOneOffset) {
    ASSERT_EQ(ContourSetGrid(5, 5, kX, kY, kZ), 0);
    // Above every height of the grid, the 9 included, so no line is traced.
    const double above[] = {100};
    ASSERT_EQ(ContourCalculateContours(1, above), 0);
    int lines = -1, vertices = -1;
    ASSERT_EQ(IsolithResultsGetSizes(1, &lines, &vertices), 0);
    EXPECT_EQ(vertices, 0);
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int offset = -1;
    double unused = 0;
    // Zero lines still need room for 0 + 1 offsets. The null bands pointer is accepted here, for
    // the isoline list.
    EXPECT_EQ(IsolithResultsGetAll(1, 0, 0, &offset, &unused, nullptr, &unused, &unused), 0);
    EXPECT_EQ(offset, 0);
}

TEST_F(BulkResults, LargerBuffersAreFilledOnlyAsFarAsTheSizes) {
    ASSERT_EQ(ContourSetGrid(5, 5, kX, kY, kZ), 0);
    const double levels[] = {1};
    ASSERT_EQ(ContourCalculateContours(1, levels), 1);
    int lines = 0, vertices = 0;
    ASSERT_EQ(IsolithResultsGetSizes(0, &lines, &vertices), 1);
    // The call is told of two lines more than exist, and offsets needs one entry beyond that,
    // hence + 3. For the single line here, entries 0 and 1 are filled and entry 2 must keep its
    // -7.
    std::vector<int> offsets(lines + 3, -7), bands(lines + 2, -7);
    std::vector<double> levelsOut(lines + 2, -7), xs(vertices + 2, -7), ys(vertices + 2, -7);
    EXPECT_EQ(IsolithResultsGetAll(0, lines + 2, vertices + 2, offsets.data(), levelsOut.data(), bands.data(),
                                   xs.data(), ys.data()),
              lines);
    EXPECT_EQ(offsets[lines], vertices);
    EXPECT_EQ(offsets[lines + 1], -7);
    EXPECT_EQ(levelsOut[lines], -7);
    EXPECT_EQ(xs[vertices], -7);
    EXPECT_EQ(ys[vertices], -7);
}

}  // namespace

// A map's band regions are made once per contouring: a picture and a vector
// output of the same contours, in either order, share them, and regions cut
// short by a stop are made again in full before a picture paints them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "contourmap/scratch_folder.h"
#include "mapcore/contouring.h"
#include "mapcore/map_contours.h"
#include "mapcore/map_error.h"
#include "mapcore/map_vector_output.h"

namespace {

using contourmap::ScratchFolder;
using namespace mapcore;

// A 5 x 5 hill without data at its top (-):
//   y=4  1 2 3 2 1
//   y=3  2 4 5 4 2
//   y=2  3 5 - 5 3
//   y=1  2 4 5 4 2
//   y=0  1 2 3 2 1
// Levels 2.5 and 4.5 give three bands round the hole.
class HoledHill : public ::testing::Test {
protected:
    void SetUp() override {
        const GridView grid{5, 5, axis_, axis_, z_, valid_};
        const ValueRange range = SetGrid(grid);
        frame_.xMax = frame_.yMax = 4.0;
        frame_.valueMin = range.minimum;
        frame_.valueMax = range.maximum;
        result_ = Contour({2.5, 4.5}, range);
        style_.width = 240;
        style_.height = 200;
    }

    // Contours that count how often their regions are made.
    MapContours Counted() {
        MapContours map(frame_, [this](const ContourResult& result, double minimum, double maximum,
                                       const std::function<bool()>& stop) {
            ++made_;
            return MakeBandRegions(result, minimum, maximum, stop);
        });
        map.Set(result_);
        return map;
    }

    std::vector<char> Picture(MapContours& map) {
        const std::string file = folder_ / ("map" + std::to_string(pictures_++) + ".png");
        map.Draw(style_, PictureKind::kPng, file);
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The picture of the same contours on a map of their own.
    std::vector<char> Expected() {
        MapContours fresh(frame_);
        fresh.Set(result_);
        return Picture(fresh);
    }

    int Vector(MapContours& map, const std::function<bool()>& stop = {}) {
        VectorRequest request;
        request.file = folder_ / ("map" + std::to_string(vectors_++) + ".gpkg");
        return WriteMapVector(map, request, stop);
    }

    ContourSession session_;
    ScratchFolder folder_;
    const double axis_[5] = {0, 1, 2, 3, 4};
    const double z_[25] = {1, 2, 3, 2, 1, 2, 4, 5, 4, 2, 3, 5, 0, 5, 3, 2, 4, 5, 4, 2, 1, 2, 3, 2, 1};
    const int valid_[25] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    MapFrame frame_;
    ContourResult result_;
    MapStyle style_;
    int made_ = 0, pictures_ = 0, vectors_ = 0;
};

TEST_F(HoledHill, APictureAndAVectorOutputShareTheRegionsInEitherOrder) {
    // The bands are painted as regions only where the data have holes.
    ASSERT_NE(std::find_if(result_.polygons.begin(), result_.polygons.end(),
                           [](const BandPolygon& p) { return p.band == kNoDataBand; }),
              result_.polygons.end());
    const std::vector<char> expected = Expected();
    ASSERT_FALSE(expected.empty());

    MapContours pictureFirst = Counted();
    EXPECT_EQ(Picture(pictureFirst), expected);
    EXPECT_EQ(pictureFirst.regions().size(), 3u);
    EXPECT_EQ(Vector(pictureFirst), 3);
    EXPECT_EQ(Picture(pictureFirst), expected);
    EXPECT_EQ(made_, 1);

    MapContours vectorFirst = Counted();
    EXPECT_EQ(Vector(vectorFirst), 3);
    EXPECT_EQ(Picture(vectorFirst), expected);
    EXPECT_EQ(made_, 2);

    // New contours have regions of their own.
    vectorFirst.Set(result_);
    EXPECT_EQ(Picture(vectorFirst), expected);
    EXPECT_EQ(made_, 3);
}

TEST_F(HoledHill, APictureAfterAStoppedVectorOutputPaintsEveryBand) {
    const std::vector<char> expected = Expected();
    MapContours map = Counted();
    // Stopped before the second band: one band is kept.
    int asked = 0;
    EXPECT_THROW(Vector(map, [&] { return ++asked == 2; }), MapError);
    ASSERT_EQ(map.regions().size(), 1u);
    EXPECT_EQ(Picture(map), expected);
    EXPECT_EQ(map.regions().size(), 3u);
    // The picture's regions are complete, so the next output uses them.
    EXPECT_EQ(Vector(map), 3);
    EXPECT_EQ(made_, 2);
}

TEST_F(HoledHill, MakingRegionsOnRequestAlwaysMakesThemAnew) {
    MapContours map = Counted();
    EXPECT_EQ(map.MakeRegions({}).size(), 3u);
    // A host asking again with a stop gets what the stop leaves.
    EXPECT_TRUE(map.MakeRegions([] { return true; }).empty());
    EXPECT_EQ(made_, 2);
    EXPECT_EQ(Vector(map), 3);
    EXPECT_EQ(made_, 3);
    EXPECT_EQ(map.MakeRegions({}).size(), 3u);
    Picture(map);
    EXPECT_EQ(made_, 4);
}

}  // namespace

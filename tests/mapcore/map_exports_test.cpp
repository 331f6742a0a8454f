// The core's C interface as a host meets it: the counts and capacities of its
// answers, its refusals with their reasons, and one map at a time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "isolith_ext.h"
#include "isolith_map.h"

namespace {

// Copies the text, so a reason once read stays as it was. Read it before the next refused call,
// which puts its own reason in place.
std::string Reason() {
    return IsolithMapLastError();
}

// A picture file in the temporary folder named for this process, so that the tests
// of other checkouts running at the same time use files of their own.
std::string TempPicture(const std::string& name) {
    // TempDir() ends with a path separator, so the name is appended directly. In process 4711,
    // "given_own" becomes "given_own_4711.png".
    return ::testing::TempDir() + name + "_" + std::to_string(getpid()) + ".png";
}

// The answer is the number of levels there are, not the number written, so a host can ask with no
// array, make room and ask again.
TEST(MapExports, LevelAnswersCountFirstAndWriteOnlyWhatFits) {
    double levels[3] = {-1.0, -1.0, -1.0};
    // 0 to 100 in about 5 steps: 20, 40, 60, 80, one more than the array holds.
    EXPECT_EQ(IsolithMapRoundLevels(0.0, 100.0, 5, levels, 3), 4);
    // With room for 3 of 4 levels nothing is written at all, not even the first three: the -1.0
    // set above is still there.
    EXPECT_EQ(levels[0], -1.0);
    EXPECT_EQ(IsolithMapRoundLevels(0.0, 100.0, 5, nullptr, 0), 4);
    std::vector<double> room(ISOLITH_MAP_MAX_LEVELS);
    // The fourth argument is the base the levels are counted from: base 5 and interval 10 give 5,
    // 15 and 25 inside 0 to 30. An array of the greatest count allowed has room for the answer.
    ASSERT_EQ(IsolithMapIntervalLevels(0.0, 30.0, 10.0, 5.0, room.data(), ISOLITH_MAP_MAX_LEVELS), 3);
    EXPECT_EQ(std::vector<double>(room.begin(), room.begin() + 3), (std::vector<double>{5.0, 15.0, 25.0}));
}

TEST(MapExports, RefusalsAnswerMinusOneWithTheirReason) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double given[2] = {1.0, nan};
    double out[4];
    struct Case {
        int result;
        const char* reason;
    };
    // The calls run here, in order, while the array is filled. By the time the loop starts, the
    // thread's last reason is that of the final row, the null map, and the reason texts serve to
    // name a failing row. The count of 1 << 30 must be refused from the number alone, since given
    // holds only two values.
    const Case cases[] = {
        {IsolithMapIntervalLevels(0.0, 1.0, -2.0, 0.0, out, 4), "interval must be positive"},
        {IsolithMapRoundLevels(0.0, 1.0, ISOLITH_MAP_MAX_LEVELS + 1, out, 4), "level count"},
        {IsolithMapListLevels(given, 2, out, 4), "finite"},
        {IsolithMapListLevels(given, -1, out, 4), "a list of levels"},
        {IsolithMapListLevels(given, 1 << 30, out, 4), "a list of levels"},
        {IsolithMapRoundTicks(nan, 1.0, 5, nullptr, nullptr, nullptr, nullptr), "tick span"},
        {IsolithMapRampColors("rainbow", 3, nullptr), "unknown ramp"},
        {IsolithMapContour(nullptr, 1, given), "no map"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, -1) << c.reason;
    }
    // The reason is the thread's last one.
    EXPECT_NE(Reason().find("no map"), std::string::npos) << Reason();
}

TEST(MapExports, RampsSayWhetherACentreApplies) {
    std::vector<std::pair<std::string, int>> seen;
    // Walks the ramps by index, as a host does to fill a list. The four named below must be among
    // them, in whatever order, and further ramps do not fail the test.
    for (int k = 0; k < IsolithMapRampCount(); ++k)
        seen.emplace_back(IsolithMapRampName(k), IsolithMapRampTakesCenter(k));
    for (const auto& [name, expected] :
         std::vector<std::pair<std::string, int>>{{"bluered", 1}, {"terrain", 1}, {"viridis", 0}, {"gray", 0}})
        EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(name, expected)), seen.end()) << name;
    // Valid indices run from 0 to the count less one, so the count itself is the first one
    // refused. Calls that answer a number refuse with -1, and those that answer a pointer refuse
    // with null.
    EXPECT_EQ(IsolithMapRampTakesCenter(IsolithMapRampCount()), -1);
    EXPECT_EQ(IsolithMapRampName(-1), nullptr);
}

TEST(MapExports, StyleDefaultsNeedTheRightSize) {
    IsolithMapStyle style;
    // The caller states the size of the structure it was built with. One that is 4 bytes short
    // must be refused before anything is filled in, as the two sides would disagree on the fields.
    EXPECT_EQ(IsolithMapStyleInit(&style, static_cast<int>(sizeof style) - 4), -1);
    ASSERT_EQ(IsolithMapStyleInit(&style, static_cast<int>(sizeof style)), 0);
    EXPECT_EQ(style.width, 900);
    EXPECT_EQ(style.height, 700);
    EXPECT_STREQ(style.ramp, "viridis");
    EXPECT_STREQ(style.axes, "left,bottom");
    // A negative line opacity is the default and not an error: the style test further down draws a
    // picture with it, but refuses 1.5.
    EXPECT_LT(style.lineOpacity, 0.0);
    // The finer settings leave the choice to the levels and ticks.
    EXPECT_EQ(style.keepClear, 1);
    EXPECT_EQ(style.legendLevelLabels, 1);
    // Here -1 means unset, and it is the only negative value these tests let through: legend
    // decimals of -2 are refused when drawing.
    for (int unset : {style.labelDecimals, style.legendDecimals, style.equalBoxes, style.xDecimals, style.yDecimals})
        EXPECT_EQ(unset, -1);
}

// A 3 x 3 grid, a peak of 9 in the middle:
//   y=2  1 2 1
//   y=1  2 9 2
//   y=0  1 2 1
struct Peak {
    const double x[3] = {0.0, 1.0, 2.0}, y[3] = {0.0, 1.0, 2.0};
    // The values are the same with x and y exchanged, so the test results do not depend on which
    // of the two runs fastest.
    const double z[9] = {1, 2, 1, 2, 9, 2, 1, 2, 1};
};

TEST(MapExports, OneMapAtATimeAndAFailedOneLeavesNone) {
    Peak peak;
    // A grid with no columns is refused. The creation after it must still succeed, which shows
    // that the failure did not keep the single place for a map taken.
    EXPECT_EQ(IsolithMapCreate(0, 3, peak.x, peak.y, peak.z, nullptr, nullptr, nullptr), nullptr);
    double minimum = 0.0, maximum = 0.0;
    IsolithMap* map = IsolithMapCreate(3, 3, peak.x, peak.y, peak.z, nullptr, &minimum, &maximum);
    ASSERT_NE(map, nullptr) << Reason();
    EXPECT_EQ(minimum, 1.0);
    EXPECT_EQ(maximum, 9.0);
    // The first map still exists, so a second one from a grid is refused until IsolithMapDelete
    // gives the place back.
    EXPECT_EQ(IsolithMapCreate(3, 3, peak.x, peak.y, peak.z, nullptr, nullptr, nullptr), nullptr);
    EXPECT_NE(Reason().find("in use"), std::string::npos);
    // Nothing to draw or count before the contours.
    int levels = 0, polygons = 0, lines = 0;
    EXPECT_EQ(IsolithMapCounts(map, &levels, &polygons, &lines), -1);
    const double descending[2] = {5.0, 3.0};
    // Levels must ascend. After this failed contouring the map still has to be deleted by its
    // owner, and a new one can then be made.
    EXPECT_EQ(IsolithMapContour(map, 2, descending), -1);
    IsolithMapDelete(map);
    map = IsolithMapCreate(3, 3, peak.x, peak.y, peak.z, nullptr, nullptr, nullptr);
    EXPECT_NE(map, nullptr) << Reason();
    // A map left undeleted would make later tests in the same process fail with the "in use"
    // reason.
    IsolithMapDelete(map);
}

TEST(MapExports, RegionsAndIsolinesComeInTwoCalls) {
    Peak peak;
    IsolithMap* map = IsolithMapCreate(3, 3, peak.x, peak.y, peak.z, nullptr, nullptr, nullptr);
    ASSERT_NE(map, nullptr) << Reason();
    const double level = 5.0;
    ASSERT_EQ(IsolithMapContour(map, 1, &level), 0) << Reason();
    // The answer is the number of band regions. The single level 5 parts the data range 1 to 9
    // into two, band 0 from 1 to 5 and band 1 from 5 to 9.
    ASSERT_EQ(IsolithMapMakeBandRegions(map, nullptr, nullptr), 2) << Reason();
    int band = -1;
    double lower = 0.0, upper = 0.0;
    // The first call has no buffer and only learns the size in bytes; the second passes a buffer
    // of just that size and gets the bytes.
    const int size = IsolithMapBandRegion(map, 1, &band, &lower, &upper, nullptr, 0);
    // The head of a WKB MultiPolygon takes 9 bytes: 1 for the byte order, 4 for the type and 4 for
    // the number of polygons. More than 9 therefore means that the region is not empty.
    ASSERT_GT(size, 9);
    std::vector<unsigned char> wkb(static_cast<std::size_t>(size));
    EXPECT_EQ(IsolithMapBandRegion(map, 1, &band, &lower, &upper, wkb.data(), size), size);
    EXPECT_EQ(band, 1);
    EXPECT_EQ(lower, 5.0);
    EXPECT_EQ(upper, 9.0);
    EXPECT_EQ(wkb[0], 1);  // little-endian
    // The type is a 4-byte number, and in little-endian order its lowest byte comes first, so this
    // one byte holds the 6.
    EXPECT_EQ(wkb[1], 6);  // MultiPolygon
    // Two regions have the indices 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(IsolithMapBandRegion(map, 2, nullptr, nullptr, nullptr, nullptr, 0), -1);
    double at = 0.0;
    EXPECT_GT(IsolithMapIsoline(map, 0, &at, nullptr, 0), 0);
    EXPECT_EQ(at, 5.0);
    IsolithMapDelete(map);
}

TEST(MapExports, StylesTheDrawingCannotFollowAreRefusedBeforeDrawing) {
    Peak peak;
    IsolithMap* map = IsolithMapCreate(3, 3, peak.x, peak.y, peak.z, nullptr, nullptr, nullptr);
    ASSERT_NE(map, nullptr) << Reason();
    const double level = 5.0;
    ASSERT_EQ(IsolithMapContour(map, 1, &level), 0) << Reason();
    const std::string file = TempPicture("refused_style");
    // Clears away a file left by an earlier run. Otherwise the check after each refusal could find
    // an old picture and take it for a new one.
    std::remove(file.c_str());
    struct Case {
        void (*change)(IsolithMapStyle&);
        const char* reason;
    };
    // Each row spoils one setting. The lambdas capture nothing, which is what lets them be stored
    // as plain function pointers.
    const Case cases[] = {
        {[](IsolithMapStyle& s) { s.width = 0; }, "pixels wide"},
        {[](IsolithMapStyle& s) { s.height = 1 << 20; }, "pixels wide"},
        {[](IsolithMapStyle& s) { s.lineOpacity = 1.5; }, "opacity"},
        {[](IsolithMapStyle& s) { s.fillOpacity = std::numeric_limits<double>::quiet_NaN(); }, "opacity"},
        {[](IsolithMapStyle& s) { s.axes = "left,middle"; }, "axis side 'middle'"},
        {[](IsolithMapStyle& s) { s.ramp = "rainbow"; }, "unknown ramp"},
        {[](IsolithMapStyle& s) { s.labelSpacing = 0; }, "label spacing"},
        {[](IsolithMapStyle& s) { s.labelDecimals = 16; }, "label decimals"},
        {[](IsolithMapStyle& s) { s.legendDecimals = -2; }, "legend decimals"},
        {[](IsolithMapStyle& s) { s.yDecimals = INT_MIN; }, "y axis decimals"},
        {[](IsolithMapStyle& s) { s.equalBoxes = 2; }, "equal boxes"},
    };
    for (const Case& c : cases) {
        // A fresh default style for each row keeps the changes from adding up, so the reason found
        // belongs to this row's change alone.
        IsolithMapStyle style;
        ASSERT_EQ(IsolithMapStyleInit(&style, static_cast<int>(sizeof style)), 0);
        c.change(style);
        EXPECT_EQ(IsolithMapDraw(map, &style, ISOLITH_MAP_PNG, file.c_str()), -1) << c.reason;
        EXPECT_NE(Reason().find(c.reason), std::string::npos) << Reason();
        std::FILE* written = std::fopen(file.c_str(), "rb");
        EXPECT_EQ(written, nullptr) << "a picture was written for " << c.reason;
        if (written) std::fclose(written);
    }
    // The same map and file with an unchanged style must draw. This shows that the refusals above
    // came from the styles and not from the map or the path.
    IsolithMapStyle style;
    ASSERT_EQ(IsolithMapStyleInit(&style, static_cast<int>(sizeof style)), 0);
    EXPECT_EQ(IsolithMapDraw(map, &style, ISOLITH_MAP_PNG, file.c_str()), 0) << Reason();
    std::remove(file.c_str());
    IsolithMapDelete(map);
}

}  // namespace

namespace {

// The peak's contours at level 5 as a host traces them with isolith: the
// grid's minimum first, whose outline is band 0, as the core's own
// contouring does; its isoline pieces left out.
struct TracedPeak {
    // Polygon p owns the vertices from polygonOffsets[p] up to, but not including,
    // polygonOffsets[p + 1], so the offsets have one entry more than the levels and bands. The
    // pieces are laid out in the same way.
    std::vector<int> polygonOffsets, polygonBands, pieceOffsets;
    std::vector<double> polygonLevels, polygonX, polygonY, pieceLevels, pieceX, pieceY;
    const double level = 5.0;

    // Asks for the sizes, makes room and then fetches everything in one call. List 0 holds the
    // polygons and list 1 the isolines, which are read without bands. It returns void because the
    // ASSERT macros leave the function with a plain return.
    static void Read(int list, std::vector<int>& offsets, std::vector<double>& levels, std::vector<int>* bands,
                     std::vector<double>& x, std::vector<double>& y) {
        int lines = 0, vertices = 0;
        ASSERT_GE(IsolithResultsGetSizes(list, &lines, &vertices), 0);
        // One entry more than there are lines, so that the last line has an end too.
        offsets.resize(lines + 1);
        levels.resize(lines);
        if (bands) bands->resize(lines);
        x.resize(vertices);
        y.resize(vertices);
        ASSERT_EQ(IsolithResultsGetAll(list, lines, vertices, offsets.data(), levels.data(),
                                       bands ? bands->data() : nullptr, x.data(), y.data()),
                  lines);
    }

    // Needs the host's working object with the peak's grid.
    void Trace() {
        // The grid's minimum, 1.0, goes before the level itself, since levels are passed in
        // ascending order.
        const double traced[2] = {1.0, level};
        ASSERT_GT(ContourCalculateContours(2, traced), 0);
        Read(0, polygonOffsets, polygonLevels, &polygonBands, polygonX, polygonY);
        // Moves the bands down by one, as the map is told only of level 5 and not of the minimum:
        // 0 becomes -1, 1 becomes 0 and 2 becomes 1. That fits the range from -1 to the level
        // count which the map accepts.
        for (int& band : polygonBands) band = band == 0 ? -1 : band - 1;
        std::vector<int> offsets;
        std::vector<double> levels, x, y;
        Read(1, offsets, levels, nullptr, x, y);
        pieceOffsets = {0};
        for (std::size_t p = 0; p < levels.size(); ++p) {
            // Drops the pieces traced at the minimum, since the only level given to the map is 5.
            // The level 5.0 is exact in a double, so a plain comparison will do.
            if (levels[p] != level) continue;
            pieceLevels.push_back(levels[p]);
            pieceX.insert(pieceX.end(), x.begin() + offsets[p], x.begin() + offsets[p + 1]);
            pieceY.insert(pieceY.end(), y.begin() + offsets[p], y.begin() + offsets[p + 1]);
            // Noted after the vertices are added, so each entry is the end of one piece and the
            // start of the next: pieces of 5 and 3 vertices give 0, 5, 8.
            pieceOffsets.push_back(static_cast<int>(pieceX.size()));
        }
    }

    // The result only points into this object's vectors and its level. The object must outlive it,
    // and its vectors must not be resized while it is in use.
    IsolithMapContours Given() const {
        // The braces set every field to zero, and xMin and yMin stay so: with the maxima of 2 set
        // below, the area is the grid's own, 0 to 2 both ways.
        IsolithMapContours c{};
        c.levelCount = 1;
        c.levels = &level;
        c.minimum = 1.0;
        c.maximum = 9.0;
        c.xMax = c.yMax = 2.0;
        c.polygonCount = static_cast<int>(polygonLevels.size());
        c.polygonVertexCount = static_cast<int>(polygonX.size());
        c.polygonOffsets = polygonOffsets.data();
        c.polygonX = polygonX.data();
        c.polygonY = polygonY.data();
        c.polygonLevels = polygonLevels.data();
        c.polygonBands = polygonBands.data();
        c.isolineCount = static_cast<int>(pieceLevels.size());
        c.isolineVertexCount = static_cast<int>(pieceX.size());
        c.isolineOffsets = pieceOffsets.data();
        c.isolineX = pieceX.data();
        c.isolineY = pieceY.data();
        c.isolineLevels = pieceLevels.data();
        return c;
    }
};

// A file that cannot be opened gives an empty result and no error, so a caller comparing two files
// must first check that one of them is not empty.
std::vector<char> FileBytes(const std::string& path) {
    std::vector<char> bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        // The int keeps a byte of 0xFF apart from EOF; stored in a char first, the two could be
        // confused and the reading end early.
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) bytes.push_back(static_cast<char>(c));
        std::fclose(file);
    }
    return bytes;
}

// Kept outside the tests because a row of the refusal table points isolineLevels at it: a lambda
// without captures can use it, and it still exists when the map is created.
const double kNotANumber = std::numeric_limits<double>::quiet_NaN();

class GivenContours : public ::testing::Test {
protected:
    // The order matters: the working object must exist before it takes the grid, and Trace needs
    // that grid.
    void SetUp() override {
        ASSERT_EQ(ContourCreate(), 0);
        ASSERT_EQ(ContourSetGrid(3, 3, peak.x, peak.y, peak.z), 0);
        traced.Trace();
    }
    // Runs even after a failed ASSERT in the test. A test that deletes the working object itself
    // must make a new one before it ends.
    void TearDown() override { ContourDelete(); }
    int Size() const { return static_cast<int>(sizeof(IsolithMapContours)); }

    Peak peak;
    TracedPeak traced;
};

// The host's working object draws the map its contours make, and it is the
// map the core draws from the grid itself; the host's grid and results stay.
TEST_F(GivenContours, DrawTheMapOfTheGridOnTheHostsWorkingObject) {
    const std::string own = TempPicture("given_own"), given = TempPicture("given_host");
    IsolithMapStyle style;
    ASSERT_EQ(IsolithMapStyleInit(&style, static_cast<int>(sizeof style)), 0);
    style.width = 300;
    style.height = 200;
    style.legendTitle = "Height";

    int lines = 0, vertices = 0;
    // Remembers the size of the host's polygon list, to be compared after the maps are drawn and
    // deleted.
    ASSERT_GT(IsolithResultsGetSizes(0, &lines, &vertices), 0);
    const IsolithMapContours contours = traced.Given();
    IsolithMap* first = IsolithMapCreateFromContours(&contours, Size());
    ASSERT_NE(first, nullptr) << Reason();
    IsolithMap* second = IsolithMapCreateFromContours(&contours, Size());
    ASSERT_NE(second, nullptr) << "any number may exist: " << Reason();
    // A picture with axes titled first, so that a picture's settings would show.
    style.xTitle = "East";
    ASSERT_EQ(IsolithMapDraw(second, &style, ISOLITH_MAP_PNG, given.c_str()), 0) << Reason();
    // Draws over the titled picture in the same file, so the bytes compared at the end are those
    // of the untitled one. The style is then left unchanged for the core's own map.
    style.xTitle = "";
    ASSERT_EQ(IsolithMapDraw(first, &style, ISOLITH_MAP_PNG, given.c_str()), 0) << Reason();
    int levels = 0, polygons = 0, pieces = 0;
    ASSERT_EQ(IsolithMapCounts(first, &levels, &polygons, &pieces), 0);
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(polygons, contours.polygonCount);
    EXPECT_EQ(pieces, contours.isolineCount);
    // A map made from given contours has no grid to contour, so new levels are refused. Regions
    // and isolines still come from what was given.
    EXPECT_EQ(IsolithMapContour(first, 1, &traced.level), -1);
    EXPECT_NE(Reason().find("given contours"), std::string::npos) << Reason();
    EXPECT_EQ(IsolithMapMakeBandRegions(first, nullptr, nullptr), 2) << Reason();
    double at = 0.0;
    EXPECT_GT(IsolithMapIsoline(first, 0, &at, nullptr, 0), 0);
    IsolithMapDelete(second);
    IsolithMapDelete(first);
    int linesAfter = 0, verticesAfter = 0;
    EXPECT_EQ(IsolithResultsGetSizes(0, &linesAfter, &verticesAfter), lines);
    EXPECT_EQ(verticesAfter, vertices);
    double low = 0.0, high = 0.0;
    ASSERT_EQ(ContourGridGetMinMax(&low, &high), 0);
    EXPECT_EQ(high, 9.0);
    // The host's object goes before the core makes a map from the grid below, and is made anew
    // only once that map is deleted.
    ASSERT_EQ(ContourDelete(), 0);
    // Without the host's working object there is nothing to draw on.
    IsolithMap* unheld = IsolithMapCreateFromContours(&contours, Size());
    // Creating the map needs only the arrays, so it succeeds without a working object; it is the
    // drawing that is refused.
    ASSERT_NE(unheld, nullptr) << Reason();
    EXPECT_EQ(IsolithMapDraw(unheld, &style, ISOLITH_MAP_PNG, given.c_str()), -1);
    EXPECT_NE(Reason().find("no working object"), std::string::npos) << Reason();
    IsolithMapDelete(unheld);

    IsolithMap* map = IsolithMapCreate(3, 3, peak.x, peak.y, peak.z, nullptr, nullptr, nullptr);
    ASSERT_NE(map, nullptr) << Reason();
    ASSERT_EQ(IsolithMapContour(map, 1, &traced.level), 0) << Reason();
    ASSERT_EQ(IsolithMapDraw(map, &style, ISOLITH_MAP_PNG, own.c_str()), 0) << Reason();
    IsolithMapDelete(map);
    ASSERT_EQ(ContourCreate(), 0);  // for TearDown
    const std::vector<char> ownBytes = FileBytes(own);
    // Two unreadable files would compare as equal, so the picture must first be shown to have
    // content.
    EXPECT_FALSE(ownBytes.empty());
    EXPECT_TRUE(ownBytes == FileBytes(given));
    std::remove(own.c_str());
    std::remove(given.c_str());
}

TEST_F(GivenContours, RefusedWithTheirReason) {
    // Static, so that the lambdas below can name these arrays without capturing them.
    static const double descending[2] = {5.0, 3.0};
    // With the vertex count set to 5, each of these offsets is within range, which leaves the step
    // down from 5 to 3 as the thing refused.
    static const int backwards[3] = {0, 5, 3};
    struct Case {
        void (*change)(IsolithMapContours&);
        const char* reason;
    };
    const Case cases[] = {
        {[](IsolithMapContours& c) { c.levelCount = 0; }, "1 to 1000 levels"},
        {[](IsolithMapContours& c) { c.levelCount = ISOLITH_MAP_MAX_LEVELS + 1; }, "1 to 1000 levels"},
        {[](IsolithMapContours& c) { c.levels = nullptr; }, "1 to 1000 levels"},
        {[](IsolithMapContours& c) {
             c.levelCount = 2;
             c.levels = descending;
         },
         "ascending"},
        {[](IsolithMapContours& c) { c.maximum = 0.0; }, "minimum to maximum"},
        {[](IsolithMapContours& c) { c.xMax = c.xMin; }, "wider and higher"},
        {[](IsolithMapContours& c) { c.yMin = std::numeric_limits<double>::infinity(); }, "finite"},
        {[](IsolithMapContours& c) { c.polygonCount = -1; }, "polygons: negative count"},
        {[](IsolithMapContours& c) { c.isolineVertexCount = INT_MIN; }, "isoline pieces: negative count"},
        {[](IsolithMapContours& c) { c.polygonVertexCount -= 1; }, "outside the vertex count"},
        {[](IsolithMapContours& c) {
             c.isolineCount = 2;
             c.isolineOffsets = backwards;
             c.isolineVertexCount = 5;
         },
         "must not descend"},
        {[](IsolithMapContours& c) { c.polygonOffsets = nullptr; }, "offsets and levels are missing"},
        {[](IsolithMapContours& c) { c.isolineX = nullptr; }, "vertices are missing"},
        {[](IsolithMapContours& c) { c.polygonBands = nullptr; }, "bands are missing"},
        {[](IsolithMapContours& c) { c.isolineLevels = &kNotANumber; }, "finite"},
    };
    for (const Case& c : cases) {
        // Each row spoils a new copy of contours that are otherwise valid. Only the structure is
        // changed and not the traced vectors, so no row affects the next.
        IsolithMapContours contours = traced.Given();
        c.change(contours);
        EXPECT_EQ(IsolithMapCreateFromContours(&contours, Size()), nullptr) << c.reason;
        EXPECT_NE(Reason().find(c.reason), std::string::npos) << c.reason << ": " << Reason();
    }
    // Bands from -1 (no data) to the level count.
    for (int band : {-2, 2, INT_MAX}) {
        // With one level the valid bands are -1, 0 and 1, so -2 and 2 are the nearest values
        // outside. The bands are copied because Given() points at the fixture's own.
        std::vector<int> bands = traced.polygonBands;
        bands.back() = band;
        IsolithMapContours contours = traced.Given();
        contours.polygonBands = bands.data();
        EXPECT_EQ(IsolithMapCreateFromContours(&contours, Size()), nullptr) << band;
        EXPECT_NE(Reason().find("band beyond the levels"), std::string::npos) << Reason();
    }
    std::vector<double> x = traced.polygonX;
    // A single vertex that is not a number is enough for the whole set to be refused.
    x[1] = kNotANumber;
    IsolithMapContours contours = traced.Given();
    contours.polygonX = x.data();
    EXPECT_EQ(IsolithMapCreateFromContours(&contours, Size()), nullptr);
    EXPECT_EQ(IsolithMapCreateFromContours(nullptr, Size()), nullptr);
    contours = traced.Given();
    EXPECT_EQ(IsolithMapCreateFromContours(&contours, Size() - 4), nullptr);
    EXPECT_NE(Reason().find("version"), std::string::npos);
    // Nothing at all to draw is a map too: the data's area left white.
    contours.polygonCount = contours.isolineCount = 0;
    // With both counts at zero the offsets may be null, while the table above shows null polygon
    // offsets refused when there are polygons.
    contours.polygonOffsets = contours.isolineOffsets = nullptr;
    IsolithMap* empty = IsolithMapCreateFromContours(&contours, Size());
    EXPECT_NE(empty, nullptr) << Reason();
    IsolithMapDelete(empty);
}

}  // namespace

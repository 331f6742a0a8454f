// The core's C interface as a host meets it: the counts and capacities of its
// answers, its refusals with their reasons, and one map at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "isolith_map.h"

namespace {

std::string Reason() {
    return IsolithMapLastError();
}

TEST(MapExports, LevelAnswersCountFirstAndWriteOnlyWhatFits) {
    double levels[3] = {-1.0, -1.0, -1.0};
    // 0 to 100 in about 5 steps: 20, 40, 60, 80, one more than the array holds.
    EXPECT_EQ(IsolithMapRoundLevels(0.0, 100.0, 5, levels, 3), 4);
    EXPECT_EQ(levels[0], -1.0);
    EXPECT_EQ(IsolithMapRoundLevels(0.0, 100.0, 5, nullptr, 0), 4);
    std::vector<double> room(ISOLITH_MAP_MAX_LEVELS);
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
    for (int k = 0; k < IsolithMapRampCount(); ++k)
        seen.emplace_back(IsolithMapRampName(k), IsolithMapRampTakesCenter(k));
    for (const auto& [name, expected] :
         std::vector<std::pair<std::string, int>>{{"bluered", 1}, {"terrain", 1}, {"viridis", 0}, {"gray", 0}})
        EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(name, expected)), seen.end()) << name;
    EXPECT_EQ(IsolithMapRampTakesCenter(IsolithMapRampCount()), -1);
    EXPECT_EQ(IsolithMapRampName(-1), nullptr);
}

TEST(MapExports, StyleDefaultsNeedTheRightSize) {
    IsolithMapStyle style;
    EXPECT_EQ(IsolithMapStyleInit(&style, static_cast<int>(sizeof style) - 4), -1);
    ASSERT_EQ(IsolithMapStyleInit(&style, static_cast<int>(sizeof style)), 0);
    EXPECT_EQ(style.width, 900);
    EXPECT_EQ(style.height, 700);
    EXPECT_STREQ(style.ramp, "viridis");
    EXPECT_STREQ(style.axes, "left,bottom");
    EXPECT_LT(style.lineOpacity, 0.0);
}

// A 3 x 3 grid, a peak of 9 in the middle:
//   y=2  1 2 1
//   y=1  2 9 2
//   y=0  1 2 1
struct Peak {
    const double x[3] = {0.0, 1.0, 2.0}, y[3] = {0.0, 1.0, 2.0};
    const double z[9] = {1, 2, 1, 2, 9, 2, 1, 2, 1};
};

TEST(MapExports, OneMapAtATimeAndAFailedOneLeavesNone) {
    Peak peak;
    EXPECT_EQ(IsolithMapCreate(0, 3, peak.x, peak.y, peak.z, nullptr, nullptr, nullptr), nullptr);
    double minimum = 0.0, maximum = 0.0;
    IsolithMap* map = IsolithMapCreate(3, 3, peak.x, peak.y, peak.z, nullptr, &minimum, &maximum);
    ASSERT_NE(map, nullptr) << Reason();
    EXPECT_EQ(minimum, 1.0);
    EXPECT_EQ(maximum, 9.0);
    EXPECT_EQ(IsolithMapCreate(3, 3, peak.x, peak.y, peak.z, nullptr, nullptr, nullptr), nullptr);
    EXPECT_NE(Reason().find("in use"), std::string::npos);
    // Nothing to draw or count before the contours.
    int levels = 0, polygons = 0, lines = 0;
    EXPECT_EQ(IsolithMapCounts(map, &levels, &polygons, &lines), -1);
    const double descending[2] = {5.0, 3.0};
    EXPECT_EQ(IsolithMapContour(map, 2, descending), -1);
    IsolithMapDelete(map);
    map = IsolithMapCreate(3, 3, peak.x, peak.y, peak.z, nullptr, nullptr, nullptr);
    EXPECT_NE(map, nullptr) << Reason();
    IsolithMapDelete(map);
}

TEST(MapExports, RegionsAndIsolinesComeInTwoCalls) {
    Peak peak;
    IsolithMap* map = IsolithMapCreate(3, 3, peak.x, peak.y, peak.z, nullptr, nullptr, nullptr);
    ASSERT_NE(map, nullptr) << Reason();
    const double level = 5.0;
    ASSERT_EQ(IsolithMapContour(map, 1, &level), 0) << Reason();
    ASSERT_EQ(IsolithMapMakeBandRegions(map, nullptr, nullptr), 2) << Reason();
    int band = -1;
    double lower = 0.0, upper = 0.0;
    const int size = IsolithMapBandRegion(map, 1, &band, &lower, &upper, nullptr, 0);
    ASSERT_GT(size, 9);
    std::vector<unsigned char> wkb(static_cast<std::size_t>(size));
    EXPECT_EQ(IsolithMapBandRegion(map, 1, &band, &lower, &upper, wkb.data(), size), size);
    EXPECT_EQ(band, 1);
    EXPECT_EQ(lower, 5.0);
    EXPECT_EQ(upper, 9.0);
    EXPECT_EQ(wkb[0], 1);  // little-endian
    EXPECT_EQ(wkb[1], 6);  // MultiPolygon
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
    const std::string file = ::testing::TempDir() + "refused_style.png";
    std::remove(file.c_str());
    struct Case {
        void (*change)(IsolithMapStyle&);
        const char* reason;
    };
    const Case cases[] = {
        {[](IsolithMapStyle& s) { s.width = 0; }, "pixels wide"},
        {[](IsolithMapStyle& s) { s.height = 1 << 20; }, "pixels wide"},
        {[](IsolithMapStyle& s) { s.lineOpacity = 1.5; }, "opacity"},
        {[](IsolithMapStyle& s) { s.fillOpacity = std::numeric_limits<double>::quiet_NaN(); }, "opacity"},
        {[](IsolithMapStyle& s) { s.axes = "left,middle"; }, "axis side 'middle'"},
        {[](IsolithMapStyle& s) { s.ramp = "rainbow"; }, "unknown ramp"},
        {[](IsolithMapStyle& s) { s.labelSpacing = 0; }, "label spacing"},
    };
    for (const Case& c : cases) {
        IsolithMapStyle style;
        ASSERT_EQ(IsolithMapStyleInit(&style, static_cast<int>(sizeof style)), 0);
        c.change(style);
        EXPECT_EQ(IsolithMapDraw(map, &style, ISOLITH_MAP_PNG, file.c_str()), -1) << c.reason;
        EXPECT_NE(Reason().find(c.reason), std::string::npos) << Reason();
        std::FILE* written = std::fopen(file.c_str(), "rb");
        EXPECT_EQ(written, nullptr) << "a picture was written for " << c.reason;
        if (written) std::fclose(written);
    }
    IsolithMapStyle style;
    ASSERT_EQ(IsolithMapStyleInit(&style, static_cast<int>(sizeof style)), 0);
    EXPECT_EQ(IsolithMapDraw(map, &style, ISOLITH_MAP_PNG, file.c_str()), 0) << Reason();
    std::remove(file.c_str());
    IsolithMapDelete(map);
}

}  // namespace

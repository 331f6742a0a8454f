// Without a working object every export except ContourCreate, extension
// exports included, refuses with -1 (the double-valued ones with -1.0) and
// writes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "isolith.h"
#include "isolith_ext.h"

namespace {

// One row of the table: an export with its arguments already bound, so that a single test body can
// run them all whatever their parameter lists look like.
struct Case {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // Returning double lets integer and double exports share one type: an int result converts on
    // return, and -1 becomes exactly -1.0.
    std::function<double()> call;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Arguments shared by the rows. They sit at namespace scope so that the lambdas can use them
// without a capture. The inputs describe a proper 2 x 2 grid, so a refusal of the grid calls is
// not owed to bad arguments; z also serves as a list of two levels, 0 and 1. Some rows pass out
// for two or three outputs at once, which does no harm as long as the refused call writes nothing.
double x[2] = {0, 1}, y[2] = {0, 1}, z[4] = {0, 1, 2, 3}, out[4];
// No node is flagged out, for the same reason. count is the integer output of the query rows, and
// 7 is the mark that the test looks for afterwards.
int valid[4] = {1, 1, 1, 1}, count = 7;

// ContourCreate must stay out of this table: it would make the object, and the rows run after it
// would no longer be refused. The rows do not depend on each other's order, since a refused call
// changes nothing. A new export that needs the working object gets a row here, and the expected
// size in the last test goes up with it.
const Case kCases[] = {
    {"ContourDelete", [] { return ContourDelete(); }},
    {"ContourSetGrid", [] { return ContourSetGrid(2, 2, x, y, z); }},
    {"ContourSetGridEx", [] { return ContourSetGridEx(2, 2, x, y, z, valid); }},
    {"ContourGridGetMinMax", [] { return ContourGridGetMinMax(&out[0], &out[1]); }},
    {"ContourCalculateContours", [] { return ContourCalculateContours(2, z); }},
    {"ContourPolygonsGetContoursCount", [] { return ContourPolygonsGetContoursCount(); }},
    {"ContourPolygonsGetPolylinesCount", [] { return ContourPolygonsGetPolylinesCount(); }},
    {"ContourPolygonsGetLineParameter", [] { return ContourPolygonsGetLineParameter(0, &count, out); }},
    {"ContourPolygonsGetPolylineParameter", [] { return ContourPolygonsGetPolylineParameter(0, &count, out); }},
    {"ContourPolygonsGetContourVertices", [] { return ContourPolygonsGetContourVertices(0, &count, out, out); }},
    {"ContourPolygonsGetPolylineVertices", [] { return ContourPolygonsGetPolylineVertices(0, &count, out, out); }},
    {"ContourPolygonsGetLineColorIndex", [] { return ContourPolygonsGetLineColorIndex(0); }},
    {"ContourCanvasCreate", [] { return ContourCanvasCreate(); }},
    {"ContourCanvasSetHDC", [] { return ContourCanvasSetHDC(nullptr); }},
    {"ContourCanvasSetSize", [] { return ContourCanvasSetSize(10, 10); }},
    {"ContourCanvasSetLimits", [] { return ContourCanvasSetLimits(0, 0, 1, 1); }},
    {"ContourCanvasAddMargins", [] { return ContourCanvasAddMargins(1, 1, 1, 1); }},
    {"ContourCanvasSetXYRate", [] { return ContourCanvasSetXYRate(1); }},
    {"ContourCanvasPixelX", [] { return ContourCanvasPixelX(0.5); }},
    {"ContourCanvasPixelY", [] { return ContourCanvasPixelY(0.5); }},
    {"ContourCanvasCoordinateX", [] { return ContourCanvasCoordinateX(3); }},
    {"ContourCanvasCoordinateY", [] { return ContourCanvasCoordinateY(3); }},
    {"ContourCanvasMemoryDraw", [] { return ContourCanvasMemoryDraw(); }},
    {"ContourCanvasSetLineColor", [] { return ContourCanvasSetLineColor(0xFF); }},
    {"ContourCanvasSetLineWidth", [] { return ContourCanvasSetLineWidth(2); }},
    {"ContourCanvasSetTextColor", [] { return ContourCanvasSetTextColor(0xFF); }},
    {"ContourCanvasSetFontFaceName", [] { return ContourCanvasSetFontFaceName("Arial"); }},
    {"ContourCanvasSetFontHeight", [] { return ContourCanvasSetFontHeight(12); }},
    {"ContourCanvasDrawContour", [] { return ContourCanvasDrawContour(2, x, y); }},
    {"ContourCanvasSetLabelDistances", [] { return ContourCanvasSetLabelDistances(10, 100); }},
    {"ContourCanvasSetLabelValue", [] { return ContourCanvasSetLabelValue(1.5); }},
    {"ContourCanvasSetLabelSuffix", [] { return ContourCanvasSetLabelSuffix(" m"); }},
    {"ContourLabelSetTransparent", [] { return ContourLabelSetTransparent(1); }},
    {"ContourFillContoursDraw", [] { return ContourFillContoursDraw(); }},
    {"ContourCanvasDrawPolygonContour", [] { return ContourCanvasDrawPolygonContour(2, x, y); }},
    {"ContourCreateTransparentLayer", [] { return ContourCreateTransparentLayer(); }},
    {"ContourDrawTransparentLayer", [] { return ContourDrawTransparentLayer(128); }},
    {"ContourCanvasWriteToPNG", [] { return ContourCanvasWriteToPNG("never.png"); }},
    {"ContourCanvasWriteToJPG", [] { return ContourCanvasWriteToJPG("never.jpg"); }},
    {"ContourColorScaleCreate", [] { return ContourColorScaleCreate(); }},
    {"ContourColorScaleDraw", [] { return ContourColorScaleDraw(); }},
    {"ContourColorScaleSetColor", [] { return ContourColorScaleSetColor(0, 0xFF); }},
    {"ContourColorScaleSetColorCount", [] { return ContourColorScaleSetColorCount(5); }},
    {"ContourColorScaleSetColorValue", [] { return ContourColorScaleSetColorValue(0, 1.0); }},
    {"ContourColorScaleSetDecimalPlace", [] { return ContourColorScaleSetDecimalPlace(2); }},
    {"ContourColorScaleSetFontFaceName", [] { return ContourColorScaleSetFontFaceName("Arial"); }},
    {"ContourColorScaleSetFontHeight", [] { return ContourColorScaleSetFontHeight(12); }},
    {"ContourColorScaleSetLabelSuffix", [] { return ContourColorScaleSetLabelSuffix(" m"); }},
    {"ContourColorScaleSetLimits", [] { return ContourColorScaleSetLimits(0, 1); }},
    {"ContourColorScaleSetMinMaxColors", [] { return ContourColorScaleSetMinMaxColors(0, 0xFFFFFF); }},
    {"ContourColorScaleSetShowItemBoundaries", [] { return ContourColorScaleSetShowItemBoundaries(1); }},
    {"ContourColorScaleVisible", [] { return ContourColorScaleVisible(1); }},
    {"ContourCanvasSetPolygonColorIndex", [] { return ContourCanvasSetPolygonColorIndex(1); }},
    {"ContourAxisAdd", [] { return ContourAxisAdd("left"); }},
    {"ContourAxisCalculate", [] { return ContourAxisCalculate(); }},
    {"ContourAxisDraw", [] { return ContourAxisDraw(); }},
    {"ContourAxisSimpleDraw", [] { return ContourAxisSimpleDraw(); }},
    {"ContourAxisSetAutoDecimalPlace", [] { return ContourAxisSetAutoDecimalPlace(3, 1); }},
    {"ContourAxisSetAutoTicks", [] { return ContourAxisSetAutoTicks(3, 1); }},
    {"ContourAxisSetDecimalPlace", [] { return ContourAxisSetDecimalPlace(3, 2); }},
    {"ContourAxisSetFontFaceName", [] { return ContourAxisSetFontFaceName(3, "Arial"); }},
    {"ContourAxisSetFontHeight", [] { return ContourAxisSetFontHeight(3, 12); }},
    {"ContourAxisSetLongTick", [] { return ContourAxisSetLongTick(3, 1); }},
    {"ContourAxisSetTicks", [] { return ContourAxisSetTicks(3, 0, 1, 5); }},
    {"ContourAxisSetTitle", [] { return ContourAxisSetTitle(3, "Y"); }},
    {"ContourAxisSetTitleColor", [] { return ContourAxisSetTitleColor(3, 0xFF); }},
    {"ContourAxisSetTitleFontFaceName", [] { return ContourAxisSetTitleFontFaceName(3, "Arial"); }},
    {"ContourAxisSetTitleFontHeight", [] { return ContourAxisSetTitleFontHeight(3, 12); }},
    {"ContourBitmapLoad", [] { return ContourBitmapLoad("never.png"); }},
    {"ContourBitmapSetLocate", [] { return ContourBitmapSetLocate(0, 0, 1, 1, 0, 0, 1, 1); }},
    {"ContourBitmapDraw", [] { return ContourBitmapDraw(); }},
    // Extension exports
    {"IsolithLabelSetDecimals", [] { return IsolithLabelSetDecimals(3); }},
    {"IsolithLabelResetDecimals", [] { return IsolithLabelResetDecimals(); }},
    {"IsolithResultsGetSizes", [] { return IsolithResultsGetSizes(0, &count, &count); }},
    {"IsolithResultsGetAll", [] { return IsolithResultsGetAll(0, 0, 0, &count, out, &count, out, out); }},
    {"IsolithLabelSetKeepClear", [] { return IsolithLabelSetKeepClear(1); }},
    {"IsolithLabelSetHalo", [] { return IsolithLabelSetHalo(1, 0xFFFFFF); }},
    {"IsolithLabelSetGeneralForm", [] { return IsolithLabelSetGeneralForm(1); }},
    {"IsolithCanvasDrawContours",
     [] {
         // One line of two points: the single count, 2, matches the lengths of xs and ys, and
         // there is one value for the one line. The arguments agree with each other, so the
         // missing object is what is left to refuse.
         static const int counts[] = {2};
         static const double xs[] = {0, 1}, ys[] = {0, 1}, values[] = {0.5};
         return IsolithCanvasDrawContours(1, counts, xs, ys, values);
     }},
    {"IsolithCanvasDrawPolygonRings",
     [] {
         // One ring with three corners, (0, 0), (1, 0) and (0, 1), a triangle with area; its first
         // corner is not repeated at the end.
         static const int counts[] = {3};
         static const double xs[] = {0, 1, 0}, ys[] = {0, 0, 1};
         return IsolithCanvasDrawPolygonRings(1, counts, xs, ys);
     }},
    {"IsolithLegendSetLevelLabels", [] { return IsolithLegendSetLevelLabels(1); }},
    {"IsolithLegendSetEqualBoxes", [] { return IsolithLegendSetEqualBoxes(1); }},
    {"IsolithLegendSetTitle", [] { return IsolithLegendSetTitle("m"); }},
    {"IsolithPictureReset", [] { return IsolithPictureReset(); }},
};

// The fixture has no SetUp on purpose of the test: each case needs a process in which no working
// object exists, so nothing run before it may leave one behind.
class NoObject : public ::testing::TestWithParam<Case> {};

TEST_P(NoObject, RefusesWithMinusOne) {
    // The outputs are shared by all rows, so the marks are set again before each call; otherwise
    // one row that writes would make the rows after it fail too.
    count = 7;
    // These two elements are the ones ContourGridGetMinMax is given; the other rows that pass out
    // hand over its start, so a first value written there would replace the 42.
    out[0] = out[1] = 42.0;
    // Exact comparison is right here, because -1 has an exact double form and no arithmetic is
    // done on it.
    EXPECT_EQ(GetParam().call(), -1.0);
    // These checks do not stop the test, so a wrong return value and a stray write are reported
    // together.
    EXPECT_EQ(count, 7) << "nothing may be written";
    EXPECT_EQ(out[0], 42.0);
    EXPECT_EQ(out[1], 42.0);
}

// Each row becomes a test of its own, named after its export, as in
// EveryExport/NoObject.RefusesWithMinusOne/ContourDelete. One export can thus be picked with a
// filter, and a failure in one does not hide the others.
INSTANTIATE_TEST_SUITE_P(EveryExport, NoObject, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// Both export tables but ContourCreate and the exports that need no working
// object, IsolithSetThreadCount (thread_count_exports_test.cpp) and the load
// cancel (bitmap_exports_test.cpp): 71 main-table and 13 extension exports.
TEST(NoObject, CoversEveryExportButCreate) {
    // 71 + 13 = 84. The figure is written out rather than derived, so a row dropped or added by
    // accident shows up here. It is unsigned to match the type std::size returns.
    EXPECT_EQ(std::size(kCases), 84u);
}

}  // namespace

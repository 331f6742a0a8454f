// One row for each bad input a host may hand over and what it gets, through
// the exported functions of both libraries. docs/bad-inputs.md lists the rows.
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "bitmap/image_files.h"
#include "isolith.h"
#include "isolith_ext.h"
#include "sparsegrid.h"
#include "sparsegrid_ext.h"

namespace {

// Three nodes each way, from 0 to 2. Later rows also use these arrays as a line of three points
// and as three sample positions, so a count above 3 may be passed with them only where the call
// must refuse it.
const double kX[] = {0, 1, 2};
const double kY[] = {0, 1, 2};
// The values run from 0 to 8, which is why GridMinMax(0, 8) stands for an untouched ramp grid.
// Gridder rows with three samples read just 0, 1 and 2 from it.
const double kRamp[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// Both levels lie between whole numbers, so no node of the ramp sits exactly on a level.
const double kLevels[] = {2.5, 5.5};

// A file path of this test process that no other test uses.
std::string TempPath(const std::string& name) {
    // TempDir already ends with a separator. The process number keeps test processes that run side
    // by side from sharing a file.
    return ::testing::TempDir() + "bad_inputs_" + std::to_string(getpid()) + "_" + name;
}

bool Exists(const std::string& path) {
    struct stat s;
    return stat(path.c_str(), &s) == 0;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    // A failed assertion leaves only this helper; the calling test goes on. The same holds for the
    // other helpers here that return nothing.
    ASSERT_NE(f, nullptr);
    // The length comes from the string and not from a terminator, so zero bytes within it are
    // written too.
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The ramp grid and two levels: two polygons and two isolines.
void RampResults() {
    ASSERT_EQ(ContourSetGrid(3, 3, kX, kY, kRamp), 0);
    // The call returns the number of polygons; the isolines are counted by a query of their own.
    ASSERT_EQ(ContourCalculateContours(2, kLevels), 2);
}

void GridMinMax(double expectedMin, double expectedMax) {
    // Starting from -7 tells a 0 that was written from a variable that was never touched, which
    // matters where a grid without data must report 0 and 0.
    double lo = -7, hi = -7;
    ASSERT_EQ(ContourGridGetMinMax(&lo, &hi), 0);
    EXPECT_EQ(lo, expectedMin);
    EXPECT_EQ(hi, expectedMax);
}

// Every polygon (vertices and band) and every isoline piece of the last
// calculation, in list order, as one sequence of numbers.
std::vector<double> AllResults() {
    std::vector<double> out;
    for (int list = 0; list < 2; ++list) {
        const int count = list == 0 ? ContourPolygonsGetContoursCount() : ContourPolygonsGetPolylinesCount();
        // The count goes first and each piece's length follows, so the same coordinates divided
        // into other pieces give a different sequence.
        out.push_back(count);
        for (int i = 0; i < count; ++i) {
            int n = 0;
            double level = 0;
            if (list == 0)
                ContourPolygonsGetLineParameter(i, &n, &level);
            else
                ContourPolygonsGetPolylineParameter(i, &n, &level);
            // The first query supplies the length, so the arrays have room before the second one
            // fills them.
            std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
            if (list == 0)
                ContourPolygonsGetContourVertices(i, &n, x.data(), y.data());
            else
                ContourPolygonsGetPolylineVertices(i, &n, x.data(), y.data());
            // Isolines have no band here; the 0.0 keeps one layout for both lists.
            out.insert(out.end(),
                       {static_cast<double>(n), level, list == 0 ? ContourPolygonsGetLineColorIndex(i) : 0.0});
            out.insert(out.end(), x.begin(), x.end());
            out.insert(out.end(), y.begin(), y.end());
        }
    }
    return out;
}

// A 4 x 4 ramp whose nodes at `special` hold `value`: the results through
// both grid calls match those with the nodes flagged 0, and the host's
// values stay as they were.
void ContoursAsWithoutData(double value, const std::vector<int>& special) {
    std::vector<double> z(16);
    std::vector<std::int32_t> flags(16, 1);
    for (int k = 0; k < 16; ++k) {
        const int column = k % 4, row = k / 4;
        // With column plus row the values run from 0 in the first corner to 6 in the last, and the
        // levels 1.5 and 3.5 fall between them.
        z[static_cast<size_t>(k)] = column + row;
    }
    const double x[] = {0, 1, 2, 3};
    const double levels[] = {1.5, 3.5};
    // The reference comes first, from finite values with these nodes flagged out. The special
    // values enter the array only after its results are stored.
    for (const int k : special) flags[static_cast<size_t>(k)] = 0;
    ASSERT_EQ(ContourSetGridEx(4, 4, x, x, z.data(), flags.data()), 0);
    ASSERT_GT(ContourCalculateContours(2, levels), 0);
    const std::vector<double> expected = AllResults();
    for (const int k : special) z[static_cast<size_t>(k)] = value;
    // This copy serves the last check, that neither grid call has changed the caller's array.
    const std::vector<double> given = z;
    ASSERT_EQ(ContourSetGrid(4, 4, x, x, z.data()), 0);
    // The nodes passed in are inner ones, so the corners with 0 and 6 remain. An infinite node
    // that counted as data would show up here as the minimum or maximum.
    GridMinMax(0, 6);
    ContourCalculateContours(2, levels);
    EXPECT_EQ(AllResults(), expected);
    // All flags say that data is present, so the special value alone must take a node out.
    const std::vector<std::int32_t> ones(16, 1);
    ASSERT_EQ(ContourSetGridEx(4, 4, x, x, z.data(), ones.data()), 0);
    ContourCalculateContours(2, levels);
    EXPECT_EQ(AllResults(), expected);
    // NaN never equals itself, so a node that held NaN before and after needs the second half of
    // the condition.
    for (size_t k = 0; k < z.size(); ++k) EXPECT_TRUE(z[k] == given[k] || (std::isnan(z[k]) && std::isnan(given[k])));
}

// An off-screen picture of 40 x 30 pixels.
void OffScreen() {
    // Creating a canvas again is accepted, so a row may call this helper twice to get a new
    // picture.
    ASSERT_EQ(ContourCanvasCreate(), 0);
    ASSERT_EQ(ContourCanvasSetSize(40, 30), 0);
    ASSERT_EQ(ContourCanvasSetLimits(0, 0, 2, 2), 0);
    ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
}

// The current picture written as a PNG file, read back; "" when it could
// not be written. Writing ends off-screen drawing.
std::string WrittenPng(const std::string& name) {
    const std::string path = TempPath(name);
    // Rows that compare pictures must also expect two of them to differ somewhere; otherwise empty
    // strings from failed writes would match each other.
    if (ContourCanvasWriteToPNG(path.c_str()) != 0) return "";
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
        std::fclose(f);
    }
    std::remove(path.c_str());
    return bytes;
}

// The PNG file of a new picture of the canvas, 200 x 40 pixels at one pixel
// per unit, with one labelled line along row 20.
std::string LabelledLinePng(const std::string& name) {
    std::vector<double> xs, ys;
    for (int i = 0; i <= 200; ++i) {
        xs.push_back(i);
        ys.push_back(20);
    }
    // A canvas must exist already, because this helper creates none. The limits equal the size in
    // pixels, which gives the scale of one.
    if (ContourCanvasSetSize(200, 40) != 0 || ContourCanvasSetLimits(0, 0, 200, 40) != 0 ||
        ContourCanvasMemoryDraw() != 0 || ContourCanvasDrawContour(201, xs.data(), ys.data()) != 0)
        return "";
    return WrittenPng(name);
}

// A gridder with 5000 samples on a 400 x 400 grid: a run of many rows.
void LongRun() {
    // Static storage keeps the arrays alive after the helper returns, while a worker may still be
    // running. Later calls write the same numbers into them again.
    static std::vector<double> sx(5000), sy(5000), sz(5000), gx(400), gy(400);
    for (int i = 0; i < 5000; ++i) {
        sx[i] = i % 400;
        // The last sample has 4999 / 13 = 384, so all rows of samples lie within the grid's 0 to
        // 399.
        const int row = i / 13;  // 13 samples share each y
        sy[i] = row;
        sz[i] = i;
    }
    for (int i = 0; i < 400; ++i) gx[i] = gy[i] = i;
    ASSERT_EQ(InvDstSetData(5000, sx.data(), sy.data(), sz.data()), 5000);
    // The call returns the number of nodes, 400 * 400.
    ASSERT_EQ(InvDstSetGrid(400, gx.data(), 400, gy.data()), 160000);
}

void WaitForTheRun() {
    // The steady clock ignores changes of the system time. A run that never ends fails after two
    // minutes instead of hanging the test program.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!InvDstIsFinish()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

struct Row {
    const char* name;
    // An assertion inside the function leaves only that function, so TearDown still deletes the
    // objects.
    std::function<void()> check;
};

// Every row starts with both objects created and ends with both deleted.
class BadInput : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        // Creation must succeed each time, so an object left behind by an earlier row would show
        // up here at once.
        ASSERT_EQ(ContourCreate(), 0);
        ASSERT_EQ(InvDstCreate(), 0);
    }
    void TearDown() override {
        // Results are ignored because some rows delete an object themselves, and a second deletion
        // returns -1.
        ContourDelete();
        InvDstDelete();
    }
};

TEST_P(BadInput, GetsWhatThePageSays) {
    GetParam().check();
}

// The rows share no objects: each starts from new ones, with no grid, canvas, colour scale or
// samples. What a row needs it must set up itself, and the rows can run in whatever order.
const Row kRows[] = {
    // Working object
    {"NoWorkingObject",
     [] {
         ASSERT_EQ(ContourDelete(), 0);
         EXPECT_EQ(ContourSetGrid(3, 3, kX, kY, kRamp), -1);
         EXPECT_EQ(ContourPolygonsGetContoursCount(), -1);
         EXPECT_EQ(ContourDelete(), -1);
     }},
    {"SecondCreate",
     [] {
         ASSERT_EQ(ContourSetGrid(3, 3, kX, kY, kRamp), 0);
         EXPECT_EQ(ContourCreate(), -1);
         GridMinMax(0, 8);  // the first object and its grid stay
     }},

    // Grid
    {"NxZero",
     [] {
         ASSERT_EQ(ContourSetGrid(3, 3, kX, kY, kRamp), 0);
         // A refused grid must not replace the one before it, so the ramp's range is read back
         // afterwards.
         EXPECT_EQ(ContourSetGrid(0, 3, kX, kY, kRamp), -1);
         GridMinMax(0, 8);
     }},
    {"NyNegative", [] { EXPECT_EQ(ContourSetGrid(3, -1, kX, kY, kRamp), -1); }},
    {"GridArrayNullWithPositiveSize",
     [] {
         EXPECT_EQ(ContourSetGrid(3, 3, nullptr, kY, kRamp), -1);
         EXPECT_EQ(ContourSetGrid(3, 3, kX, kY, nullptr), -1);
         EXPECT_EQ(ContourSetGridEx(3, 3, kX, kY, kRamp, nullptr), -1);
     }},
    {"HugeGridSize",
     [] {
         // 2^32 nodes: refused from the sizes alone, before any array is read.
         EXPECT_EQ(ContourSetGrid(65536, 65536, kX, kY, kRamp), -1);
         // Here the product is 2^60 and the arrays are null, so the call has only the sizes to go
         // by. No grid was accepted before, hence the range 0 and 0 below.
         EXPECT_EQ(ContourSetGrid(1 << 30, 1 << 30, nullptr, nullptr, nullptr), -1);
         GridMinMax(0, 0);
     }},
    {"NaNNodes",
     [] {
         // Nodes 5, 6 and 9 are column 1 row 1, column 2 row 1 and column 1 row 2: three
         // neighbours inside the grid, none on its border.
         ContoursAsWithoutData(NAN, {5, 6, 9});
     }},
    {"InfiniteNodes",
     [] {
         ContoursAsWithoutData(INFINITY, {6, 9});
         ContoursAsWithoutData(-INFINITY, {5, 10});
     }},
    {"AllNodesNaN",
     [] {
         const double z[9] = {NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN};
         ASSERT_EQ(ContourSetGrid(3, 3, kX, kY, z), 0);
         // The query itself succeeds on a grid without data and reports 0 for both ends.
         GridMinMax(0, 0);
         EXPECT_EQ(ContourCalculateContours(2, kLevels), 0);
         EXPECT_EQ(ContourPolygonsGetPolylinesCount(), 0);
     }},
    {"PositionsOfTheLargestDoubles",
     [] {
         // Neighbours 2e308 apart: their difference overflows.
         const double far[] = {-1e308, 1e308};
         const double z[] = {0, 1, 2, 3};
         // One level lies between each pair of successive node values, so lines cross the cell
         // whose width overflows.
         const double levels[] = {0.5, 1.5, 2.5};
         ASSERT_EQ(ContourSetGrid(2, 2, far, far, z), 0);
         ASSERT_GT(ContourCalculateContours(3, levels), 0);
         // One check serves both lists because the query functions are passed in: the first gives
         // the length of a piece, the second fills arrays of that size and returns the same
         // length.
         const auto expectFinite = [](int count, auto parameter, auto vertices) {
             for (int i = 0; i < count; ++i) {
                 int n = 0;
                 double level = 0;
                 ASSERT_GT(parameter(i, &n, &level), 0);
                 std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
                 ASSERT_EQ(vertices(i, &n, x.data(), y.data()), n);
                 for (int k = 0; k < n; ++k) {
                     EXPECT_TRUE(std::isfinite(x[k]) && std::isfinite(y[k])) << i << " " << k;
                     // Being finite is not enough: a point between two nodes has to stay between
                     // their positions.
                     EXPECT_TRUE(x[k] >= -1e308 && x[k] <= 1e308 && y[k] >= -1e308 && y[k] <= 1e308);
                 }
             }
         };
         expectFinite(ContourPolygonsGetContoursCount(), ContourPolygonsGetLineParameter,
                      ContourPolygonsGetContourVertices);
         expectFinite(ContourPolygonsGetPolylinesCount(), ContourPolygonsGetPolylineParameter,
                      ContourPolygonsGetPolylineVertices);
         EXPECT_GT(ContourPolygonsGetPolylinesCount(), 0);
     }},
    {"AllNodesBlank",
     [] {
         const double blank[9] = {-1e20, -1e20, -1e20, -1e20, -1e20, -1e20, -1e20, -1e20, -1e20};
         ASSERT_EQ(ContourSetGrid(3, 3, kX, kY, blank), 0);
         EXPECT_EQ(ContourCalculateContours(2, kLevels), 0);
         // The count is 0 and not -1, because a calculation did take place.
         EXPECT_EQ(ContourPolygonsGetContoursCount(), 0);
     }},

    // Levels
    {"LevelCountZero",
     [] {
         RampResults();
         // Count and array are checked before the old results are given up. This row and the next
         // two rely on that: the two ramp polygons must still be there.
         EXPECT_EQ(ContourCalculateContours(0, kLevels), -1);
         EXPECT_EQ(ContourPolygonsGetContoursCount(), 2);  // the last results stay
     }},
    {"LevelCountNegative",
     [] {
         RampResults();
         EXPECT_EQ(ContourCalculateContours(-1, kLevels), -1);
         EXPECT_EQ(ContourPolygonsGetContoursCount(), 2);
     }},
    {"LevelArrayNullWithPositiveCount",
     [] {
         RampResults();
         EXPECT_EQ(ContourCalculateContours(2, nullptr), -1);
         EXPECT_EQ(ContourPolygonsGetContoursCount(), 2);
     }},
    {"NaNLevel",
     [] {
         ASSERT_EQ(ContourSetGrid(3, 3, kX, kY, kRamp), 0);
         const double level[] = {NAN};
         // Unlike a null array, a NaN level is accepted; the calculation runs and finds nothing.
         EXPECT_EQ(ContourCalculateContours(1, level), 0);
         EXPECT_EQ(ContourPolygonsGetPolylinesCount(), 0);
     }},
    {"CalculateWithoutGrid",
     [] {
         // A missing grid is no error for the calculation. It leaves an empty result, so the count
         // below is 0, while the same query before any calculation gives -1.
         EXPECT_EQ(ContourCalculateContours(2, kLevels), 0);
         EXPECT_EQ(ContourPolygonsGetContoursCount(), 0);
     }},

    // Queries
    {"QueryBeforeAnyCalculation",
     [] {
         EXPECT_EQ(ContourPolygonsGetContoursCount(), -1);
         EXPECT_EQ(ContourPolygonsGetPolylinesCount(), -1);
         EXPECT_EQ(ContourPolygonsGetLineParameter(0, nullptr, nullptr), -1);
     }},
    {"IndexOutOfRange",
     [] {
         RampResults();
         // The ramp gives results 0 and 1 in each list, so 2 is the first index past the end. The
         // last entry is the smallest int, written as a difference because 2147483648 does not fit
         // an int.
         for (int index : {2, 99, 1 << 30, -1, -2147483647 - 1}) {
             int count = -7;
             // A single double for x and for y is enough, since a refused call must not write
             // through them.
             double level = -7, x = -7, y = -7;
             EXPECT_EQ(ContourPolygonsGetLineParameter(index, &count, &level), -1);
             EXPECT_EQ(ContourPolygonsGetContourVertices(index, &count, &x, &y), -1);
             EXPECT_EQ(ContourPolygonsGetPolylineParameter(index, &count, &level), -1);
             EXPECT_EQ(ContourPolygonsGetPolylineVertices(index, &count, &x, &y), -1);
             EXPECT_EQ(ContourPolygonsGetLineColorIndex(index), -1);
             EXPECT_EQ(count, -7);  // nothing written
             EXPECT_EQ(level, -7);
             EXPECT_EQ(x, -7);
         }
     }},
    {"QueryOutputPointersNull",
     [] {
         RampResults();
         int count = 0;
         // Each output may be left out on its own: here the level, below all three, and the return
         // value still carries the number of vertices.
         ASSERT_GT(ContourPolygonsGetLineParameter(0, &count, nullptr), 0);
         EXPECT_EQ(ContourPolygonsGetContourVertices(0, nullptr, nullptr, nullptr), count);
     }},
    {"BulkResultsRefused",
     [] {
         int lines = -7, vertices = -7;
         EXPECT_EQ(IsolithResultsGetSizes(0, &lines, &vertices), -1);  // before any calculation
         RampResults();
         // Only 0 for polygons and 1 for isolines name a list.
         for (int list : {-1, 2, INT_MAX}) EXPECT_EQ(IsolithResultsGetSizes(list, &lines, &vertices), -1);
         EXPECT_EQ(IsolithResultsGetSizes(0, nullptr, &vertices), -1);
         EXPECT_EQ(IsolithResultsGetSizes(0, &lines, nullptr), -1);
         EXPECT_EQ(lines, -7);
         EXPECT_EQ(vertices, -7);
         ASSERT_EQ(IsolithResultsGetSizes(0, &lines, &vertices), 2);
         // There is one offset more than there are lines.
         std::vector<int> offsets(lines + 1, -7), bands(lines, -7);
         std::vector<double> levels(lines, -7), xs(vertices, -7), ys(vertices, -7);
         const auto all = [&](int list, int lineCapacity, int vertexCapacity) {
             return IsolithResultsGetAll(list, lineCapacity, vertexCapacity, offsets.data(), levels.data(),
                                         bands.data(), xs.data(), ys.data());
         };
         // One place too few is refused as a whole; the arrays are not filled in part. The
         // smallest int then checks that a negative capacity is not taken for a huge one.
         EXPECT_EQ(all(0, lines - 1, vertices), -1);
         EXPECT_EQ(all(0, lines, vertices - 1), -1);
         EXPECT_EQ(all(0, INT_MIN, INT_MIN), -1);
         EXPECT_EQ(all(3, lines, vertices), -1);
         EXPECT_EQ(IsolithResultsGetAll(0, lines, vertices, nullptr, levels.data(), nullptr, xs.data(), ys.data()), -1);
         EXPECT_EQ(IsolithResultsGetAll(0, lines, vertices, offsets.data(), levels.data(), nullptr, nullptr, ys.data()),
                   -1);
         EXPECT_EQ(offsets[0], -7);  // nothing written
         EXPECT_EQ(levels[0], -7);
         EXPECT_EQ(xs[0], -7);
         // The results go with the working object, so sizes that were right a moment ago no longer
         // help.
         ASSERT_EQ(ContourDelete(), 0);
         EXPECT_EQ(IsolithResultsGetSizes(0, &lines, &vertices), -1);
         EXPECT_EQ(all(0, lines, vertices), -1);
     }},

    // Canvas and drawing
    {"CanvasCallWithoutCanvas",
     [] {
         // Creating the working object makes no canvas; that takes a call of its own.
         EXPECT_EQ(ContourCanvasSetSize(40, 30), -1);
         EXPECT_EQ(ContourCanvasMemoryDraw(), -1);
         EXPECT_EQ(ContourCanvasDrawContour(3, kX, kY), -1);
         EXPECT_EQ(ContourCanvasWriteToPNG(TempPath("none.png").c_str()), -1);
     }},
    {"DrawArrayNullWithPositiveCount",
     [] {
         OffScreen();
         // A picture is in place, so the refusal comes from the missing arrays and not from a
         // missing canvas.
         EXPECT_EQ(ContourCanvasDrawContour(3, nullptr, nullptr), -1);
         EXPECT_EQ(ContourCanvasDrawContour(3, kX, nullptr), -1);
         EXPECT_EQ(ContourCanvasDrawPolygonContour(3, nullptr, kY), -1);
     }},
    {"DrawNegativeCount",
     [] {
         OffScreen();
         // These two calls take a negative count as nothing to draw and return 0.
         // IsolithCanvasDrawContours and IsolithCanvasDrawPolygonRings refuse one with -1.
         EXPECT_EQ(ContourCanvasDrawContour(-3, kX, kY), 0);
         EXPECT_EQ(ContourCanvasDrawPolygonContour(-3, kX, kY), 0);
     }},
    {"NaNAndHugeCoordinates",
     [] {
         OffScreen();
         const double x[] = {NAN, 1e300, -INFINITY, 1};
         const double y[] = {0, NAN, 1e308, INFINITY};
         EXPECT_EQ(ContourCanvasDrawContour(4, x, y), 0);
         EXPECT_EQ(ContourCanvasDrawPolygonContour(4, x, y), 0);
         // Pixel positions beyond the int range saturate; an undefined one is 0.
         EXPECT_EQ(ContourCanvasPixelX(NAN), 0);
         EXPECT_EQ(ContourCanvasPixelX(1e300), INT_MAX);
         // Pixel rows count downwards while y grows upwards, so a huge y ends at the smallest int.
         EXPECT_EQ(ContourCanvasPixelY(1e300), INT_MIN);
         // Undefined limits are accepted, and drawing with them afterwards must still return
         // normally.
         EXPECT_EQ(ContourCanvasSetLimits(NAN, 0, INFINITY, 1), 0);
         EXPECT_EQ(ContourCanvasDrawContour(4, x, y), 0);
     }},
    {"HugeCanvasSize",
     [] {
         // 10^10 pixels cannot be had: no picture, and writing one is refused.
         ASSERT_EQ(ContourCanvasCreate(), 0);
         // Setting the size and starting the picture both report success; the missing memory shows
         // only in the attempt to write, which must not leave a file behind.
         EXPECT_EQ(ContourCanvasSetSize(100000, 100000), 0);
         EXPECT_EQ(ContourCanvasMemoryDraw(), 0);
         const std::string path = TempPath("huge.png");
         EXPECT_EQ(ContourCanvasWriteToPNG(path.c_str()), -1);
         EXPECT_FALSE(Exists(path));
     }},
    {"ZeroCanvasSize",
     [] {
         ASSERT_EQ(ContourCanvasCreate(), 0);
         EXPECT_EQ(ContourCanvasSetSize(0, 0), 0);
         EXPECT_EQ(ContourCanvasMemoryDraw(), 0);
         // Drawing on a canvas of no pixels succeeds without effect, while writing is refused as
         // for the huge size.
         EXPECT_EQ(ContourCanvasDrawContour(3, kX, kY), 0);
         const std::string path = TempPath("zero.png");
         EXPECT_EQ(ContourCanvasWriteToPNG(path.c_str()), -1);
         EXPECT_FALSE(Exists(path));
     }},
    {"TextArgumentsNull",
     [] {
         OffScreen();
         EXPECT_EQ(ContourCanvasSetFontFaceName(nullptr), 0);
         EXPECT_EQ(ContourCanvasSetLabelSuffix(nullptr), 0);
         EXPECT_EQ(ContourCanvasDrawContour(3, kX, kY), 0);
     }},
    {"LabelDecimalsOutOfRange",
     [] {
         OffScreen();
         // The value 1.125 is exact in binary and needs all three decimals, so a change in their
         // number changes the label.
         ASSERT_EQ(ContourCanvasSetLabelValue(1.125), 0);
         ASSERT_EQ(IsolithLabelSetDecimals(3), 0);
         for (int bad : {-1, 16, INT_MIN, INT_MAX}) EXPECT_EQ(IsolithLabelSetDecimals(bad), -1) << bad;
         // The three decimals stay: the label reads "1.125", not "1.13".
         const std::string kept = LabelledLinePng("kept.png");
         // Setting 3 once more gives a picture known to have three decimals. If a refused value
         // had taken hold, this picture would not match the one kept before.
         ASSERT_EQ(IsolithLabelSetDecimals(3), 0);
         EXPECT_EQ(LabelledLinePng("three.png"), kept);
         // The reset brings back two decimals. Requiring a different picture also proves that the
         // label shows at all.
         ASSERT_EQ(IsolithLabelResetDecimals(), 0);
         EXPECT_NE(LabelledLinePng("two.png"), kept);
     }},
    {"LabelDecimalsWithoutCanvas",
     [] {
         EXPECT_EQ(IsolithLabelSetDecimals(3), -1);
         EXPECT_EQ(IsolithLabelResetDecimals(), -1);
         // First only the canvas is missing, now the working object too; both cases give the same
         // -1.
         ASSERT_EQ(ContourDelete(), 0);
         EXPECT_EQ(IsolithLabelSetDecimals(3), -1);
         EXPECT_EQ(IsolithLabelResetDecimals(), -1);
     }},
    {"ThreadCountOutOfRange",
     [] {
         // Both libraries keep to the same range for their thread count, so one list of values
         // serves both.
         for (int bad : {-1, 257, INT_MIN, INT_MAX}) {
             EXPECT_EQ(IsolithSetThreadCount(bad), -1) << bad;
             EXPECT_EQ(SparsegridSetThreadCount(bad), -1) << bad;
         }
     }},
    {"KeepClearFlagOutOfRange",
     [] {
         EXPECT_EQ(IsolithLabelSetKeepClear(1), -1);  // no canvas yet
         OffScreen();
         // Just 0 and 1 are accepted, so 2 does not pass as another way to say yes.
         for (int bad : {-1, 2, INT_MIN, INT_MAX}) EXPECT_EQ(IsolithLabelSetKeepClear(bad), -1) << bad;
         EXPECT_EQ(IsolithLabelSetKeepClear(1), 0);
         EXPECT_EQ(IsolithLabelSetKeepClear(0), 0);
     }},
    {"LabelHaloOutOfRange",
     [] {
         EXPECT_EQ(IsolithLabelSetHalo(1, 0xFFFFFF), -1);  // no canvas yet
         OffScreen();
         // A width of 8 is accepted below, which makes 9 the first one too wide.
         for (int bad : {-1, 9, INT_MIN, INT_MAX}) EXPECT_EQ(IsolithLabelSetHalo(bad, 0xFFFFFF), -1) << bad;
         // Colours use the lower 24 bits. A bit set above them is refused instead of being cut
         // off, as 0x1000000 would otherwise turn into black.
         for (IsolithColor bad : {0x1000000u, 0x01FFFFFFu, 0xFFFFFFFFu})
             EXPECT_EQ(IsolithLabelSetHalo(2, bad), -1) << bad;
         EXPECT_EQ(IsolithLabelSetHalo(8, 0xFFFFFF), 0);
         EXPECT_EQ(IsolithLabelSetHalo(0, 0x000000), 0);
     }},
    {"LabelGeneralFormFlagOutOfRange",
     [] {
         EXPECT_EQ(IsolithLabelSetGeneralForm(1), -1);  // no canvas yet
         OffScreen();
         // The flag follows the same rule as the keep-clear flag: 0 or 1, the rest refused.
         for (int bad : {-1, 2, INT_MIN, INT_MAX}) EXPECT_EQ(IsolithLabelSetGeneralForm(bad), -1) << bad;
         EXPECT_EQ(IsolithLabelSetGeneralForm(1), 0);
         EXPECT_EQ(IsolithLabelSetGeneralForm(0), 0);
     }},
    {"OnePassLinesWithBadCounts",
     [] {
         const int counts[] = {3, 3};
         const int negative[] = {3, -3};
         // Added up as ints, the two counts would overflow.
         const int beyondInt[] = {INT_MAX, INT_MAX};  // xs holds 3: never read beyond
         const double values[] = {1, 2};
         EXPECT_EQ(IsolithCanvasDrawContours(2, counts, kX, kY, values), -1);  // no canvas yet
         OffScreen();
         // Each refusal has to be the same whether labels are kept clear or not.
         for (int keepClear : {0, 1}) {
             ASSERT_EQ(IsolithLabelSetKeepClear(keepClear), 0);
             EXPECT_EQ(IsolithCanvasDrawContours(-1, counts, kX, kY, values), -1);
             EXPECT_EQ(IsolithCanvasDrawContours(2, negative, kX, kY, values), -1);
             EXPECT_EQ(IsolithCanvasDrawContours(2, beyondInt, kX, kY, values), -1);
             EXPECT_EQ(IsolithCanvasDrawContours(2, nullptr, kX, kY, values), -1);
             EXPECT_EQ(IsolithCanvasDrawContours(1, counts, nullptr, kY, values), -1);
             EXPECT_EQ(IsolithCanvasDrawContours(1, counts, kX, kY, nullptr), -1);
             // Without lines there is nothing to read, so null arrays are fine; the refusals above
             // depend on a count above zero.
             EXPECT_EQ(IsolithCanvasDrawContours(0, nullptr, nullptr, nullptr, nullptr), 0);
             EXPECT_EQ(IsolithCanvasDrawContours(1, counts, kX, kY, values), 0);
         }
     }},
    {"PolygonRingsWithBadCounts",
     [] {
         // The first four points form a square from 0 to 2, the last three a triangle inside it: 4
         // + 3 = 7 points, as the counts say.
         const double xs[] = {0, 2, 2, 0, 1, 1.5, 1};
         const double ys[] = {0, 0, 2, 2, 1, 1, 1.5};
         const int counts[] = {4, 3};
         // A ring of two points encloses no area, so one such ring has the whole call refused.
         const int shortRing[] = {4, 2};
         const int negative[] = {4, -3};
         const int beyondInt[] = {INT_MAX, INT_MAX};                       // xs holds 7: never read beyond
         EXPECT_EQ(IsolithCanvasDrawPolygonRings(2, counts, xs, ys), -1);  // no canvas yet
         OffScreen();
         const std::string blank = WrittenPng("blank.png");
         // WrittenPng ended the picture, so a new one is started; without it the calls below would
         // have nothing to draw on.
         ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
         // Red, so that anything drawn shows.
         ASSERT_EQ(ContourColorScaleCreate(), 0);
         // The lowest byte holds the red part. The colour scale has to exist first, because
         // setting a colour without one returns -1.
         ASSERT_EQ(ContourColorScaleSetColor(0, 0x0000FF), 0);
         ASSERT_EQ(ContourCanvasSetPolygonColorIndex(0), 0);
         EXPECT_EQ(IsolithCanvasDrawPolygonRings(-1, counts, xs, ys), -1);
         EXPECT_EQ(IsolithCanvasDrawPolygonRings(2, shortRing, xs, ys), -1);
         EXPECT_EQ(IsolithCanvasDrawPolygonRings(2, negative, xs, ys), -1);
         EXPECT_EQ(IsolithCanvasDrawPolygonRings(2, beyondInt, xs, ys), -1);
         EXPECT_EQ(IsolithCanvasDrawPolygonRings(2, nullptr, xs, ys), -1);
         EXPECT_EQ(IsolithCanvasDrawPolygonRings(2, counts, nullptr, ys), -1);
         EXPECT_EQ(IsolithCanvasDrawPolygonRings(2, counts, xs, nullptr), -1);
         EXPECT_EQ(IsolithCanvasDrawPolygonRings(0, nullptr, nullptr, nullptr), 0);
         EXPECT_EQ(WrittenPng("refused.png"), blank) << "a refused call draws nothing";
         // Writing the compared picture ended it, so the accepted call needs a new one.
         ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
         EXPECT_EQ(IsolithCanvasDrawPolygonRings(2, counts, xs, ys), 0);
         EXPECT_NE(WrittenPng("drawn.png"), blank);
     }},
    {"TransparentLayerWithoutPicture",
     [] {
         ASSERT_EQ(ContourCanvasCreate(), 0);
         // With a canvas but no picture the layer is skipped and 0 returned, for the negative
         // value as well.
         EXPECT_EQ(ContourDrawTransparentLayer(128), 0);
         EXPECT_EQ(ContourDrawTransparentLayer(-5), 0);
     }},

    // Picture files
    {"PictureWithoutOffScreenDrawing",
     [] {
         ASSERT_EQ(ContourCanvasCreate(), 0);
         const std::string path = TempPath("no_picture.png");
         // The canvas exists here, but no off-screen picture was started. The write must fail
         // before it creates a file.
         EXPECT_EQ(ContourCanvasWriteToPNG(path.c_str()), -1);
         EXPECT_EQ(ContourCanvasWriteToJPG(path.c_str()), -1);
         EXPECT_FALSE(Exists(path));
     }},
    {"PictureInMissingFolder",
     [] {
         const std::string path = TempPath("no_such_folder") + "/picture";
         OffScreen();
         EXPECT_EQ(ContourCanvasWriteToPNG((path + ".png").c_str()), -1);
         // A new picture makes sure that the second write fails because of its folder and not
         // because the first attempt ended the picture.
         OffScreen();
         EXPECT_EQ(ContourCanvasWriteToJPG((path + ".jpg").c_str()), -1);
     }},
    {"PictureNamedLikeAFolder",
     [] {
         const std::string folder = TempPath("folder.png");
         // A folder already bears the picture's name, so the path exists and yet cannot be opened
         // as a file to write.
         ASSERT_TRUE(std::filesystem::create_directory(folder));
         OffScreen();
         EXPECT_EQ(ContourCanvasWriteToPNG(folder.c_str()), -1);
         OffScreen();
         EXPECT_EQ(ContourCanvasWriteToJPG(folder.c_str()), -1);
         // rmdir removes only an empty folder, which this one still is if the refused writes left
         // nothing in it.
         rmdir(folder.c_str());
     }},
    {"PictureFileNameNull",
     [] {
         OffScreen();
         EXPECT_EQ(ContourCanvasWriteToPNG(nullptr), -1);
         OffScreen();
         EXPECT_EQ(ContourCanvasWriteToJPG(nullptr), -1);
     }},
    {"SecondWriteOfOnePicture",
     [] {
         OffScreen();
         const std::string path = TempPath("twice.png");
         EXPECT_EQ(ContourCanvasWriteToPNG(path.c_str()), 0);
         EXPECT_EQ(ContourCanvasWriteToPNG(path.c_str()), -1);  // writing ended the picture
         std::remove(path.c_str());
     }},

    // Background image
    {"ImageFileMissing",
     [] {
         EXPECT_EQ(ContourBitmapLoad(TempPath("missing.png").c_str()), -1);
         // A failed load leaves no image, so drawing has nothing to show and returns -1.
         EXPECT_EQ(ContourBitmapDraw(), -1);
     }},
    {"ImageNamedLikeAFolder",
     [] {
         const std::string folder = TempPath("folder.jpg");
         ASSERT_TRUE(std::filesystem::create_directory(folder));
         EXPECT_EQ(ContourBitmapLoad(folder.c_str()), -1);
         rmdir(folder.c_str());
     }},
    {"ImageCorrupt",
     [] {
         const std::string png = TempPath("corrupt.png"), jpg = TempPath("corrupt.jpg");
         // The eight bytes are the genuine PNG signature, so a look at the start of the file is
         // not enough; the loader has to notice that no valid chunk follows. The JPEG below
         // likewise starts with real marker bytes.
         WriteFile(png, std::string("\x89PNG\r\n\x1a\n", 8) + "not an image at all");
         WriteFile(jpg, std::string("\xff\xd8\xff\xe0", 4) + "not an image at all");
         EXPECT_EQ(ContourBitmapLoad(png.c_str()), -1);
         EXPECT_EQ(ContourBitmapLoad(jpg.c_str()), -1);
         EXPECT_EQ(ContourBitmapDraw(), -1);
         std::remove(png.c_str());
         std::remove(jpg.c_str());
     }},
    {"ImageChunkClaimingGigabytes",
     [] {
         for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT"}) {
             const std::string path = TempPath(std::string("claiming_") + type + ".png");
             // 0x7FFFFFFF is the longest chunk that PNG permits, just under 2 GiB. The four types
             // are optional chunks whose size varies.
             bitmap_test::WriteFileBytes(path, bitmap_test::PngClaimingChunk(type, 0x7FFFFFFF));
             EXPECT_EQ(ContourBitmapLoad(path.c_str()), -1) << type;
             std::remove(path.c_str());
         }
     }},
    {"ImageOfTooManyScans",
     [] {
         bitmap_test::JpegImage image;
         image.width = image.height = 8;
         image.components = 1;
         image.progressive = true;
         // One component of 8 by 8 pixels makes 64 samples.
         image.samples.assign(64, 100);
         const std::string path = TempPath("scans.jpg");
         bitmap_test::WriteJpeg(path, image);
         // In a progressive JPEG each scan goes over the picture again, so 20000 of them cost much
         // work for 64 pixels.
         bitmap_test::WriteFileBytes(path, bitmap_test::WithLastScanRepeated(bitmap_test::ReadFileBytes(path), 20000));
         EXPECT_EQ(ContourBitmapLoad(path.c_str()), -1);
         std::remove(path.c_str());
     }},
    {"ImageLoadCancelled",
     [] {
         const std::string path = TempPath("cancelled.png");
         bitmap_test::WritePng(path, bitmap_test::MakePng(2, 1, PNG_COLOR_TYPE_GRAY, 8, {7, 9}));
         ASSERT_EQ(ContourCanvasCreate(), 0);
         // A first load that succeeds proves the file is good, so the refusals after it can come
         // only from the cancellation.
         ASSERT_EQ(ContourBitmapLoad(path.c_str()), 0);
         EXPECT_EQ(IsolithCancelLoad(), 0);
         // The cancellation stays in force: a second load is refused like the first, until it is
         // cleared. The image loaded earlier is gone as well, so drawing fails.
         for (int load = 0; load < 2; ++load) {
             EXPECT_EQ(ContourBitmapLoad(path.c_str()), -1);
             EXPECT_EQ(ContourBitmapDraw(), -1);
         }
         EXPECT_EQ(IsolithClearCancelLoad(), 0);
         EXPECT_EQ(ContourBitmapLoad(path.c_str()), 0);
         std::remove(path.c_str());
     }},
    {"ImageOtherExtension",
     [] {
         const std::string path = TempPath("picture.bmp");
         WriteFile(path, "BM");
         EXPECT_EQ(ContourBitmapLoad(path.c_str()), -1);
         std::remove(path.c_str());
     }},
    {"ImagePathNull", [] { EXPECT_EQ(ContourBitmapLoad(nullptr), -1); }},

    // Colour scale and axes
    {"ColourIndexOutOfRange",
     [] {
         EXPECT_EQ(ContourColorScaleSetColor(0, 0xFF), -1);  // no colour scale yet
         ASSERT_EQ(ContourColorScaleCreate(), 0);
         // Once a colour scale exists, an index outside it is passed over and 0 returned; -1 is
         // kept for the missing scale.
         EXPECT_EQ(ContourColorScaleSetColor(-1, 0xFF), 0);
         EXPECT_EQ(ContourColorScaleSetColor(100000, 0xFF), 0);
         EXPECT_EQ(ContourColorScaleSetColorValue(-1, 1.0), 0);
     }},
    {"LegendWithUndefinedLimits",
     [] {
         OffScreen();
         ASSERT_EQ(ContourColorScaleCreate(), 0);
         EXPECT_EQ(ContourColorScaleSetColorCount(100000), 239);  // refused: the count stays
         ContourColorScaleSetDecimalPlace(1000);
         // Limits that are not numbers are accepted, and the legend must still draw with them.
         EXPECT_EQ(ContourColorScaleSetLimits(NAN, INFINITY), 0);
         EXPECT_EQ(ContourColorScaleDraw(), 0);
     }},
    {"LegendOptionsRefused",
     [] {
         EXPECT_EQ(IsolithLegendSetLevelLabels(1), -1);  // no colour scale yet
         EXPECT_EQ(IsolithLegendSetEqualBoxes(1), -1);
         EXPECT_EQ(IsolithLegendSetTitle("m"), -1);
         ASSERT_EQ(ContourColorScaleCreate(), 0);
         for (int bad : {-1, 2, INT_MIN, INT_MAX}) {
             EXPECT_EQ(IsolithLegendSetLevelLabels(bad), -1) << bad;
             EXPECT_EQ(IsolithLegendSetEqualBoxes(bad), -1) << bad;
         }
         EXPECT_EQ(IsolithLegendSetTitle(nullptr), -1);
         // The longest title is 255 characters, as the next line shows. An empty title is accepted
         // too, whereas a null one is refused.
         EXPECT_EQ(IsolithLegendSetTitle(std::string(256, 'm').c_str()), -1);
         EXPECT_EQ(IsolithLegendSetTitle(std::string(255, 'm').c_str()), 0);
         EXPECT_EQ(IsolithLegendSetTitle(""), 0);
     }},
    {"PictureResetDropsOnlyThePicture",
     [] {
         EXPECT_EQ(IsolithPictureReset(), 0);  // nothing to drop yet
         RampResults();
         // Kept to compare after the reset, which must leave grid and contour results alone.
         const std::vector<double> before = AllResults();
         const std::string path = TempPath("reset.png");
         bitmap_test::WritePng(path, bitmap_test::MakePng(2, 1, PNG_COLOR_TYPE_GRAY, 8, {7, 9}));
         ASSERT_EQ(ContourCanvasCreate(), 0);
         ASSERT_EQ(ContourColorScaleCreate(), 0);
         ASSERT_EQ(ContourAxisAdd("left"), 3);
         ASSERT_EQ(ContourBitmapLoad(path.c_str()), 0);
         std::remove(path.c_str());
         EXPECT_EQ(IsolithPictureReset(), 0);
         // Each part is gone until made again; a colour scale may be made anew.
         EXPECT_EQ(ContourCanvasSetSize(10, 10), -1);
         EXPECT_EQ(ContourAxisSetTitle(3, "y"), -1);
         EXPECT_EQ(ContourBitmapDraw(), -1);
         EXPECT_EQ(IsolithLegendSetTitle("m"), -1);
         EXPECT_EQ(ContourColorScaleCreate(), 0);
         EXPECT_EQ(AllResults(), before);
         GridMinMax(0, 8);
         // The first call drops the colour scale just made, the second finds nothing; both return
         // 0.
         EXPECT_EQ(IsolithPictureReset(), 0);
         EXPECT_EQ(IsolithPictureReset(), 0);
     }},
    {"UnknownAxisSide",
     [] {
         EXPECT_EQ(ContourAxisAdd("middle"), -1);
         EXPECT_EQ(ContourAxisAdd(nullptr), -1);
         ASSERT_EQ(ContourAxisAdd("LEFT"), 3);
         // Side 4 is the right, a real side that has no axis yet, while 77 is no side at all. Both
         // are refused, although a left axis exists.
         EXPECT_EQ(ContourAxisSetTitle(4, "no right axis"), -1);
         EXPECT_EQ(ContourAxisSetTitle(77, "no such side"), -1);
     }},
    {"MillionTicks",
     [] {
         OffScreen();
         ASSERT_EQ(ContourAxisAdd("bottom"), 6);
         ASSERT_EQ(ContourAxisSetAutoTicks(6, 0), 0);
         // A million steps of 1e-9 cover only 0.001 units, far less than one pixel on a canvas
         // showing 2 units across 40 pixels at most.
         EXPECT_EQ(ContourAxisSetTicks(6, 0, 1e-9, 1000000), 0);
         EXPECT_EQ(ContourAxisDraw(), 0);  // no denser than one tick a pixel
     }},

    {"AxisOffTheSurface",
     [] {
         // The axes keep the segment of their last calculation; limits moved a
         // million units away leave it far off the surface.
         OffScreen();
         ASSERT_EQ(ContourAxisAdd("bottom"), 6);
         ASSERT_EQ(ContourAxisAdd("left"), 3);
         ASSERT_EQ(ContourAxisCalculate(), 0);
         ASSERT_EQ(ContourCanvasSetLimits(1e6, 1e6, 1e6 + 2, 1e6 + 2), 0);
         EXPECT_EQ(ContourAxisSimpleDraw(), 0);  // at most a tick a pixel of the surface
     }},

    // Gridder
    {"GridderWithoutObject",
     [] {
         ASSERT_EQ(InvDstDelete(), 0);
         EXPECT_EQ(InvDstSetData(3, kX, kY, kRamp), -1);
         EXPECT_EQ(InvDstCalculateInThread(), -1);
         // Without a gridder the answer is that nothing is running, so a loop waiting for the end,
         // such as WaitForTheRun, stops at once.
         EXPECT_EQ(InvDstIsFinish(), 1);
         EXPECT_EQ(InvDstDelete(), -1);
     }},
    {"SampleCountZeroOrNegative",
     [] {
         EXPECT_EQ(InvDstSetData(0, kX, kY, kRamp), -1);
         EXPECT_EQ(InvDstSetData(-1, kX, kY, kRamp), -1);
     }},
    {"SampleArrayNullWithPositiveCount",
     [] {
         EXPECT_EQ(InvDstSetData(3, nullptr, kY, kRamp), -1);
         EXPECT_EQ(InvDstSetDataWithWeights(3, kX, kY, kRamp, nullptr), -1);
     }},
    {"GridderNxZeroOrHuge",
     [] {
         EXPECT_EQ(InvDstSetGrid(0, kX, 3, kY), -1);
         EXPECT_EQ(InvDstSetGrid(3, nullptr, 3, kY), -1);
         // The arrays hold three positions each, so 2^32 nodes must be refused before any of them
         // is read.
         EXPECT_EQ(InvDstSetGrid(65536, kX, 65536, kY), -1);
         EXPECT_EQ(InvDstSetGrid(1 << 30, nullptr, 1 << 30, nullptr), -1);
     }},
    {"GridderResultsBeforeARun",
     [] {
         // Samples and grid are both in place, so the run is the only thing lacking for results.
         ASSERT_EQ(InvDstSetData(3, kX, kY, kRamp), 3);
         ASSERT_EQ(InvDstSetGrid(3, kX, 3, kY), 9);
         double values[9] = {-7};
         EXPECT_EQ(InvDstGetValues(values), -1);
         EXPECT_EQ(values[0], -7);
         EXPECT_EQ(InvDstGetNumbers(nullptr), -1);
     }},
    {"GridderNaNParameters",
     [] {
         const double power = InvDstGetPower();
         InvDstSetPower(NAN);
         // The power read at the start is the reference, so this does not depend on what the
         // default is.
         EXPECT_EQ(InvDstGetPower(), power);  // ignored
         ASSERT_EQ(InvDstSetData(3, kX, kY, kRamp), 3);
         ASSERT_EQ(InvDstSetGrid(3, kX, 3, kY), 9);
         // The row does not ask what becomes of these two values, only that the run still ends and
         // delivers all nine nodes.
         InvDstSetSearchRadius(NAN);
         InvDstSetTolerance(-INFINITY);
         ASSERT_EQ(InvDstCalculateInThread(), 0);
         WaitForTheRun();
         double values[9];
         EXPECT_EQ(InvDstGetValues(values), 9);
     }},
    {"GridderWeightsAllZero",
     [] {
         const double weights[] = {0, 0, 0};
         ASSERT_EQ(InvDstSetDataWithWeights(3, kX, kY, kRamp, weights), 3);
         ASSERT_EQ(InvDstSetGrid(3, kX, 3, kY), 9);
         ASSERT_EQ(InvDstCalculateInThread(), 0);
         WaitForTheRun();
         double values[9];
         int counts[9];
         ASSERT_EQ(InvDstGetValues(values), 9);
         ASSERT_EQ(InvDstGetNumbers(counts), 9);
         for (int i = 0; i < 9; ++i) {
             EXPECT_EQ(counts[i], 0);  // no data, not a 0 drawn as data
             EXPECT_EQ(values[i], 0.0);
         }
     }},
    {"GridderHugeCoordinates",
     [] {
         // The ramp's samples 1e20 apart: the plain inverse squares would lie
         // near 1e-40, yet every node gets the value it gets 1 apart.
         const double x[] = {0, 1e20, 2e20}, half[] = {5e19, 1.5e20};
         ASSERT_EQ(InvDstSetData(3, x, x, kRamp), 3);
         // The nodes are those of the second run, 0.5 and 1.5, times 1e20, and so are the samples.
         // The weighted means must therefore agree.
         ASSERT_EQ(InvDstSetGrid(2, half, 2, half), 4);
         ASSERT_EQ(InvDstCalculateInThread(), 0);
         WaitForTheRun();
         double values[4];
         int counts[4];
         ASSERT_EQ(InvDstGetValues(values), 4);
         ASSERT_EQ(InvDstGetNumbers(counts), 4);
         const double small[] = {0.5, 1.5};
         ASSERT_EQ(InvDstSetData(3, kX, kY, kRamp), 3);
         ASSERT_EQ(InvDstSetGrid(2, small, 2, small), 4);
         ASSERT_EQ(InvDstCalculateInThread(), 0);
         WaitForTheRun();
         double unscaled[4];
         ASSERT_EQ(InvDstGetValues(unscaled), 4);
         for (int i = 0; i < 4; ++i) {
             EXPECT_EQ(counts[i], 3);
             // The tolerance is relative, with room for the rounding of the larger run.
             EXPECT_NEAR(values[i], unscaled[i], 1e-12 * unscaled[i]);
             EXPECT_GT(values[i], 0.0);
         }
     }},
    {"RunCancelledAtOnce",
     [] {
         LongRun();
         // The sample values run from 0 to 4999, so an average of them cannot be -99; a node with
         // that value was not computed.
         InvDstSetMissingValue(-99.0);
         ASSERT_EQ(InvDstCalculateInThread(), 0);
         EXPECT_EQ(InvDstCancel(), 1);
         WaitForTheRun();
         std::vector<double> values(160000);
         ASSERT_EQ(InvDstGetValues(values.data()), 160000);
         EXPECT_NE(values[0], -99.0);      // the first row is always computed
         EXPECT_EQ(values.back(), -99.0);  // the last row was never reached
     }},
    {"CallsDuringARun",
     [] {
         LongRun();
         ASSERT_EQ(InvDstCalculateInThread(), 0);
         EXPECT_EQ(InvDstCalculateInThread(), -1);
         EXPECT_EQ(InvDstSetPower(3), 0.0);
         // One double is enough because the refused call writes nothing. That requires the run to
         // be still going, which the size set up by LongRun provides for.
         double values[1];
         EXPECT_EQ(InvDstGetValues(values), -1);
         InvDstCancel();
         // The row waits for the worker to end, so TearDown meets no active run.
         WaitForTheRun();
     }},
    {"DeleteDuringARun",
     [] {
         LongRun();
         ASSERT_EQ(InvDstCalculateInThread(), 0);
         EXPECT_EQ(InvDstDelete(), 0);  // cancels the run and waits for its worker
         EXPECT_EQ(InvDstIsFinish(), 1);
         EXPECT_EQ(InvDstGetCurrentProgress(), 0);
         // A new gridder can be created straight after, and TearDown deletes this one.
         EXPECT_EQ(InvDstCreate(), 0);
     }},
};

// The row's name ends the test's name, as in Table/BadInput.GetsWhatThePageSays/NxZero. GoogleTest
// wants such names unique and made of letters, digits and underscores, which a new row has to
// respect.
INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace

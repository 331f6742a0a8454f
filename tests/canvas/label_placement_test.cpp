/*
 * Checks where labels are put along a contour line, how they are turned, and what text they carry.
 * Most placement tests build a polyline in world units, pass it to FindLabelSpots with a label
 * size in pixels, and compare the chosen vertices, box corner and angle with values worked out by
 * hand. The fixture's scale of 8 pixels per unit keeps that arithmetic whole. The remaining tests
 * cover far distances, the label's suffix and number format, and the rounding of degrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "isolith/canvas/canvas.h"

namespace isolith {
namespace {

constexpr double kPi = 3.141592653589793;

// 800 x 800 pixels for the world square 0..100: 8 pixels per unit,
// plotLeft 0, plotBottom 800.
struct LabelCanvas : ::testing::Test {
    LabelCanvas() {
        canvas.SetSize(800, 800);
        canvas.SetLimits(0, 0, 100, 100);
    }
    // Only the length of xs is passed on, so ys must be at least as long. The default label is 40
    // pixels wide and 16 high.
    std::vector<GCanvas::LabelSpot> Spots(const std::vector<double>& xs, const std::vector<double>& ys, int w = 40,
                                          int h = 16) const {
        return canvas.FindLabelSpots(static_cast<int>(xs.size()), xs.data(), ys.data(), w, h);
    }
    GCanvas canvas;
};

struct Line {
    std::vector<double> xs, ys;
};

// The 101 vertices from (x0, y0) in steps of (dx, dy) world units.
Line Straight(double x0, double y0, double dx, double dy) {
    Line line;
    for (int i = 0; i <= 100; ++i) {
        line.xs.push_back(x0 + i * dx);
        line.ys.push_back(y0 + i * dy);
    }
    return line;
}

// A label sits on the chord from vertex i to vertex k; x0 and y0 are the pixel corner its box is
// turned about.
struct ExpectedSpot {
    int i, k, x0, y0, degrees;
};

// The sizes are asserted first because the loop indexes both vectors. A failed ASSERT returns from
// this helper only, so the calling test carries on.
void ExpectSpots(const std::vector<GCanvas::LabelSpot>& spots, const std::vector<ExpectedSpot>& expected) {
    ASSERT_EQ(spots.size(), expected.size());
    for (std::size_t n = 0; n < spots.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(spots[n].i, expected[n].i);
        EXPECT_EQ(spots[n].k, expected[n].k);
        EXPECT_EQ(spots[n].x0, expected[n].x0);
        EXPECT_EQ(spots[n].y0, expected[n].y0);
        EXPECT_EQ(spots[n].degrees, expected[n].degrees);
    }
}

// The horizontal line y = 50 through x = 0, 1, ... 100 with a 40 x 16 label.
TEST_F(LabelCanvas, WorkedExampleHasThreeLabels) {
    const Line line = Straight(0, 50, 1, 0);
    // Vertices 2 and 8 lie at columns 16 and 64, a chord of 48 pixels. The 8 pixels left over by
    // the label are split evenly, giving x0 = 16 + 4 = 20, and half the height gives y0 = 400 - 8
    // = 392. The next label starts at vertex 39, which is 31 vertices or 248 pixels past the end
    // of the first.
    ExpectSpots(Spots(line.xs, line.ys), {{2, 8, 20, 392, 0}, {39, 45, 316, 392, 0}, {76, 82, 612, 392, 0}});
    // The height passed is 15, one less than the label's 16, so that rows 392 to 407 make 16 with
    // both ends counted.
    const auto box = RotatedRectangle(20, 392, 0.0, 40, 15);
    const int corners[4][2] = {{20, 392}, {60, 392}, {60, 407}, {20, 407}};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(box[c].x, corners[c][0]);
        EXPECT_EQ(box[c].y, corners[c][1]);
    }
}

TEST_F(LabelCanvas, RightToLeftLineIsLabelledFromItsLeftEnd) {
    const Line line = Straight(100, 50, -1, 0);
    // Mirror images of the worked example; each label anchored at vertex k.
    ExpectSpots(Spots(line.xs, line.ys), {{2, 8, 740, 392, 0}, {39, 45, 444, 392, 0}, {76, 82, 148, 392, 0}});
}

TEST_F(LabelCanvas, VerticalLinesReadUpwardFromTheLowerEnd) {
    const Line up = Straight(50, 0, 0, 1);
    const auto upSpots = Spots(up.xs, up.ys);
    ASSERT_EQ(upSpots.size(), 3u);
    EXPECT_EQ(upSpots[0].degrees, 90);
    EXPECT_EQ(upSpots[0].x0, 392);  // centred across the line
    EXPECT_EQ(upSpots[0].y0, 780);  // from vertex 2 at row 784, 4 pixels in

    const Line down = Straight(50, 100, 0, -1);
    const auto downSpots = Spots(down.xs, down.ys);
    ASSERT_EQ(downSpots.size(), 3u);
    EXPECT_EQ(downSpots[0].degrees, 90);
    EXPECT_EQ(downSpots[0].y0, 800 - 8 * 92 - 4);  // anchored at vertex 8, the lower end
}

// The angle passed in carries no sign: it is 45 degrees for chords going right and 135 for those
// going left. The vertices decide the sign and the anchor, so a chord walked backwards gives the
// same placement as the one walked forwards, for example 180 - 135 = 45 degrees at anchor 0.
TEST_F(LabelCanvas, LabelAngleRunsLeftToRight) {
    const double xs[] = {0, 10, 0, 10};
    const double ys[] = {0, 10, 10, 0};
    const double a = kPi / 4;
    struct Case {
        int i, k;
        double angle;
        int anchor;
        double expected;
    } cases[] = {
        {0, 1, a, 0, a},                // up and right
        {2, 3, a, 2, -a},               // down and right
        {1, 0, 3 * a, 0, kPi - 3 * a},  // down and left: anchored at the left end
        {3, 2, 3 * a, 2, 3 * a - kPi},  // up and left: the same
    };
    for (const Case& c : cases) {
        const GCanvas::LabelPlacement p = canvas.LabelAngle(xs, ys, c.i, c.k, c.angle);
        EXPECT_EQ(p.anchor, c.anchor) << c.i << "-" << c.k;
        EXPECT_DOUBLE_EQ(p.angle, c.expected) << c.i << "-" << c.k;
    }
}

// Each segment goes 8 pixels across and 16 up or down. Five of them make a path of about 89 pixels
// over a chord of about 43, and a line this bent is left without labels.
TEST_F(LabelCanvas, ZigZagLineGetsNoLabels) {
    Line line;
    for (int i = 0; i <= 100; ++i) {
        line.xs.push_back(i);
        line.ys.push_back(i % 2 == 0 ? 49 : 51);
    }
    EXPECT_TRUE(Spots(line.xs, line.ys).empty());
}

TEST_F(LabelCanvas, ChordsOutsideTheLimitsGetNoLabels) {
    const Line line = Straight(0, 150, 1, 0);
    EXPECT_TRUE(Spots(line.xs, line.ys).empty());
    GCanvas reversed;
    reversed.SetSize(800, 800);
    reversed.SetLimits(100, 100, 0, 0);  // no point is inside reversed limits
    const Line inside = Straight(0, 50, 1, 0);
    EXPECT_TRUE(reversed.FindLabelSpots(101, inside.xs.data(), inside.ys.data(), 40, 16).empty());
}

// The tolerance lies between 1e-12 and 1e-10. Doubles near 100 are about 1.4e-14 apart, so both
// offsets survive the addition.
TEST_F(LabelCanvas, IsInsideLimitsHasATolerance) {
    EXPECT_TRUE(canvas.IsInsideLimits(100 + 1e-12, -1e-12));
    EXPECT_FALSE(canvas.IsInsideLimits(100 + 1e-10, 50));
    EXPECT_FALSE(canvas.IsInsideLimits(50, -1e-10));
}

// Distances of 100,000 pixels and vertices saturated at the ends of the int
// range: their squares exceed 32 bits, and the rule must still hold. The
// sanitizer run of the suite checks this stays defined.
TEST(LabelDistances, FarPixelsAreSquaredWithoutOverflow) {
    GCanvas canvas;
    canvas.SetSize(300000, 300000);
    canvas.SetLimits(0, 0, 300000, 300000);  // one pixel per unit
    canvas.SetLabelDistances(100000, 100000);
    std::vector<double> xs, ys;
    for (int i = 0; i <= 30; ++i) {
        xs.push_back(i * 10000.0);
        ys.push_back(150000.0);
    }
    const auto spots = canvas.FindLabelSpots(31, xs.data(), ys.data(), 40, 16);
    // The first label starts at vertex 10, exactly 100,000 pixels along, and ends at 11. The
    // second starts 100,000 pixels after that, at 21, and ends at 22; a third would need vertex
    // 32, past the end of the line.
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(spots[0].i, 10);
    EXPECT_EQ(spots[0].k, 11);
    EXPECT_EQ(spots[0].x0, 100000 + (10000 - 40) / 2);
    EXPECT_EQ(spots[0].y0, 150000 - 8);
    EXPECT_EQ(spots[1].i, 21);

    // Opposite ends of the int range differ by 2^32 - 1, whose square of about 1.8e19 does not fit
    // even a signed 64-bit integer. The vertices inside the limits are never neighbours here.
    const double far[] = {-1e300, 1e300, -1e300, 50, 1e300, 60, -1e300, 70};
    const double fy[] = {1e300, -1e300, 50, 50, 1e300, 50, -1e300, 50};
    EXPECT_TRUE(canvas.FindLabelSpots(8, far, fy, 40, 16).empty());
}

TEST(LabelText, FormatsTwoDecimalsAndTheSuffix) {
    struct Case {
        double value;
        const char* suffix;  // null: none set
        std::string expected;
    } cases[] = {
        {7.5, nullptr, "7.50"},
        {7.5, " m", "7.50 m"},
        {-0.004, nullptr, "-0.00"},
        {1e20, " and a suffix of 31 characters.", "100000000000000000000.00 and a suffix of 31 characters."},
    };
    for (const Case& c : cases) {
        GCanvas canvas;
        canvas.SetLabelValue(c.value);
        if (c.suffix) canvas.SetLabelSuffix(c.suffix);
        EXPECT_EQ(canvas.FormatLabel(), c.expected);
    }
}

TEST(LabelText, SuffixOf32CharactersIsRefused) {
    GCanvas canvas;
    canvas.SetLabelValue(1);
    canvas.SetLabelSuffix("m");
    canvas.SetLabelSuffix("0123456789012345678901234567890X");  // 32 characters
    // A suffix that is too long is refused whole, not cut, so the earlier one stays. An accepted
    // suffix replaces the old one and is not appended to it.
    EXPECT_EQ(canvas.FormatLabel(), "1.00m");
    canvas.SetLabelSuffix("012345678901234567890123456789X");  // 31 characters
    EXPECT_EQ(canvas.FormatLabel(), "1.00012345678901234567890123456789X");
}

TEST(LabelText, TransparencyFlagReturnsThePreviousValue) {
    GCanvas canvas;
    EXPECT_EQ(canvas.SetLabelTransparent(0), 1);
    EXPECT_EQ(canvas.SetLabelTransparent(1), 0);
}

TEST(LabelText, DegreesRoundHalfAwayFromZero) {
    EXPECT_EQ(RadiansToDegrees(kPi / 2), 90);
    EXPECT_EQ(RadiansToDegrees(-kPi / 4), -45);
    EXPECT_EQ(RadiansToDegrees(2.5 * kPi / 180), 3);
    // Adding a half and rounding down would give -2 here, so negative angles need their own half
    // step.
    EXPECT_EQ(RadiansToDegrees(-2.5 * kPi / 180), -3);
    EXPECT_EQ(RadiansToDegrees(2.4 * kPi / 180), 2);
}

}  // namespace
}  // namespace isolith

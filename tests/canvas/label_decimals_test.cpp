// The decimals of contour labels: two unless a host asks for 0 to 15.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture.h"

namespace isolith {
namespace {

using namespace isolith::testing;

TEST(LabelDecimals, TextOfTheNumber) {
    const struct {
        int decimals;  // -1: never set
        double value;
        const char* text;
    } cases[] = {
        {-1, 300.0, "300.00"}, {-1, 1000.006, "1000.01"}, {0, 300.0, "300"},  {0, 2.6, "3"},
        {0, -12.4, "-12"},     {3, 1000.001, "1000.001"}, {3, 1e-7, "0.000"}, {15, 0.1, "0.100000000000000"},
        {0, 5e6, "5000000"},
    };
    for (const auto& c : cases) {
        GCanvas canvas;
        if (c.decimals >= 0) {
            ASSERT_TRUE(canvas.SetLabelDecimals(c.decimals));
        }
        canvas.SetLabelValue(c.value);
        EXPECT_EQ(canvas.FormatLabel(), c.text) << c.decimals << " " << c.value;
    }
}

TEST(LabelDecimals, OutOfRangeIsRefusedAndChangesNothing) {
    GCanvas canvas;
    canvas.SetLabelValue(1.23456);
    canvas.SetLabelSuffix(" m");
    ASSERT_TRUE(canvas.SetLabelDecimals(3));
    for (int bad : {-1, 16, -2147483647 - 1, 2147483647}) {
        EXPECT_FALSE(canvas.SetLabelDecimals(bad)) << bad;
        EXPECT_EQ(canvas.FormatLabel(), "1.235 m") << bad;
    }
    canvas.ResetLabelDecimals();
    EXPECT_EQ(canvas.FormatLabel(), "1.23 m");
}

struct Label {
    int decimals;  // -1: never set; -2: set to 3, then reset
    double value;
    const char* suffix;
};

// A 200 x 40 picture at one pixel per unit with a labelled line along row 20.
Picture DrawLabelledLine(const Label& label) {
    GCanvas canvas;
    StartPicture(canvas, 200, 40);
    canvas.SetLabelDistances(20, 80);
    canvas.SetTextColor(kBlue);
    canvas.SetLabelValue(label.value);
    if (label.suffix) canvas.SetLabelSuffix(label.suffix);
    if (label.decimals >= 0) canvas.SetLabelDecimals(label.decimals);
    if (label.decimals == -2) {
        canvas.SetLabelDecimals(3);
        canvas.ResetLabelDecimals();
    }
    std::vector<double> xs, ys;
    for (int i = 0; i <= 200; ++i) {
        xs.push_back(i);
        ys.push_back(20);
    }
    canvas.DrawContour(static_cast<int>(xs.size()), xs.data(), ys.data());
    return Snapshot(canvas);
}

// Each label is drawn beside one that shows the text it should by another
// route (the default two decimals and a suffix, or the reverse), and beside
// one whose text differs, which must not give the same pixels.
TEST(LabelDecimals, LabelsShowTheTextOfTheirDecimals) {
    const struct {
        Label label;
        Label sameText;
        Label otherText;
    } cases[] = {
        // default "7.25"
        {{-1, 7.25, nullptr}, {0, 7.0, ".25"}, {-1, 7.5, nullptr}},
        // after a reset: the default again
        {{-2, 7.25, nullptr}, {-1, 7.25, nullptr}, {3, 7.25, nullptr}},
        // "7.00" by a suffix after no decimals; "7" alone is narrower
        {{0, 7.0, ".00"}, {-1, 7.0, nullptr}, {0, 7.0, nullptr}},
        // "7.5" from one decimal and from a suffix
        {{1, 7.5, nullptr}, {0, 7.0, ".5"}, {2, 7.5, nullptr}},
        // "7.125", rounded to "7.13" by default
        {{3, 7.125, nullptr}, {-1, 7.12, "5"}, {-1, 7.125, nullptr}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Picture p = DrawLabelledLine(cases[i].label);
        ASSERT_GT(p.Count(kBlue), 5) << i;
        EXPECT_EQ(p.pixels, DrawLabelledLine(cases[i].sameText).pixels) << i;
        EXPECT_NE(p.pixels, DrawLabelledLine(cases[i].otherText).pixels) << i;
    }
}

}  // namespace
}  // namespace isolith

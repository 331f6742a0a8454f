// Legend number formats and texts, including the bounds that keep them in their buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "isolith/colorscale/color_scale.h"
#include "isolith/colorscale/legend_label.h"

namespace isolith {
namespace {

std::string Format(double lower, double upper, int places) {
    char format[GColorScale::kLabelFormatSize];
    BuildLabelFormat(lower, upper, places, format, sizeof format);
    return format;
}

// The format depends on the limits and places alone, not on the value, so a test picks fixed or
// general notation through the limits and can then print any number with it.
std::string Label(double lower, double upper, int places, double value, const char* suffix = nullptr) {
    char format[GColorScale::kLabelFormatSize];
    BuildLabelFormat(lower, upper, places, format, sizeof format);
    char text[kLegendTextSize];
    FormatLabel(format, value, suffix, text);
    return text;
}

// General notation needs both limits strictly nearer to zero than 1e-5: 9.9e-6 still gives %lg,
// while 1e-5 on either side gives %lf. Places are held to 0 ... 512, so -3 becomes 0 and 400
// passes unchanged.
TEST(LegendLabel, FormatSwitchesInsideTenToTheMinusFive) {
    struct Case {
        double lower, upper;
        int places;
        const char* expected;
    } const cases[] = {
        {0, 1e-6, 2, "%.2lg"},  {-1e-6, 9.9e-6, 3, "%.3lg"}, {0, 1e-5, 2, "%.2lf"},
        {-1e-5, 0, 2, "%.2lf"}, {0, 100, 4, "%.4lf"},        {0, 0, 2, "%.2lg"},
        {0, 100, -3, "%.0lf"},  {0, 100, 400, "%.400lf"},    {0, 100, 2147483647, "%.512lf"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.lower, c.upper, c.places), c.expected) << c.lower << " " << c.upper;
}

TEST(LegendLabel, TextsWithAndWithoutSuffix) {
    EXPECT_EQ(Label(0, 10, 2, 3.14159), "3.14");
    EXPECT_EQ(Label(0, 10, 2, 3.14159, " m"), "3.14 m");
    // Limits this small select %.2lg, where the 2 counts significant digits instead of decimals,
    // so 1.234e-7 keeps only 1.2.
    EXPECT_EQ(Label(0, 1e-6, 2, 1.234e-7), "1.2e-07");
    EXPECT_EQ(Label(0, 10, -2, 3.7), "4");  // negative places print as 0 places
}

TEST(LegendLabel, OverlongTextsAreCut) {
    const std::string longSuffix(31, 's');
    struct Case {
        int places;
        double value;
        const char* suffix;
    } const cases[] = {
        {400, 1.5, nullptr},
        {20, 1e300, nullptr},
        {20, 1e300, longSuffix.c_str()},
        {240, 1.0, longSuffix.c_str()},
    };
    for (const Case& c : cases) {
        // The upper limit 1e301 keeps fixed notation, so 1e300 prints 301 digits before its point,
        // and 1.0 at 240 places takes 242 characters, 273 with the suffix. Each case must fill the
        // buffer right up to its terminator.
        const std::string text = Label(0, 1e301, c.places, c.value, c.suffix);
        EXPECT_EQ(text.size(), kLegendTextSize - 1);
    }
    EXPECT_EQ(Label(0, 1e301, 400, 1.5).substr(0, 6), "1.5000");
    // A number that fits leaves room for as much of the suffix as fits.
    const std::string withSuffix = Label(0, 10, 240, 1.0, longSuffix.c_str());
    EXPECT_EQ(withSuffix.substr(withSuffix.size() - 3), "sss");
}

}  // namespace
}  // namespace isolith

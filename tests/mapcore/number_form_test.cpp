// One number, one text: the form the core chooses, handed to the labels of
// isolith's canvas and to its legend, writes each level the same on both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "isolith/canvas/canvas.h"
#include "isolith/colorscale/legend_label.h"
#include "mapcore/number_form.h"

namespace mapcore {
namespace {

TEST(NumberForm, LabelsAndLegendWriteEachLevelAlike) {
    const struct {
        const char* name;
        std::vector<double> levels;
        double lower, upper;  // the legend's limits
        NumberForm form;
        std::vector<const char*> texts;  // of the levels
    } cases[] = {
        {"tiny levels",
         {1e-6, 2e-6, 3e-6, 4e-6, 5e-6},
         5.0e-7,
         5.49e-6,
         {true, 1},
         {"1e-06", "2e-06", "3e-06", "4e-06", "5e-06"}},
        {"tiny levels of two digits", {2.5e-6, 3.5e-6}, 1e-6, 4e-6, {true, 2}, {"2.5e-06", "3.5e-06"}},
        {"tiny levels round zero", {-2e-6, 0.0, 2e-6}, -3e-6, 3e-6, {true, 1}, {"-2e-06", "0", "2e-06"}},
        // A limit at 1e-5 already has the legend write fixed decimals.
        {"small levels", {5e-6, 1e-5}, 0.0, 1e-5, {false, 6}, {"0.000005", "0.000010"}},
        {"large levels",
         {10760000.1, 10760000.5, 10760000.9},
         10760000.0,
         10760001.0,
         {false, 1},
         {"10760000.1", "10760000.5", "10760000.9"}},
        {"large round levels", {10760000, 10770000}, 10755000.0, 10771234.5, {false, 0}, {"10760000", "10770000"}},
        {"metres", {100, 200, 300}, 12.5, 340.0, {false, 0}, {"100", "200", "300"}},
    };
    for (const auto& c : cases) {
        const NumberForm form = LevelNumberForm(c.levels, c.lower, c.upper);
        EXPECT_EQ(form.general, c.form.general) << c.name;
        EXPECT_EQ(form.places, c.form.places) << c.name;

        isolith::GCanvas canvas;
        ASSERT_TRUE(canvas.SetLabelDecimals(form.places)) << c.name;
        ASSERT_TRUE(canvas.SetLabelGeneralForm(form.general ? 1 : 0)) << c.name;
        char format[32];
        isolith::BuildLabelFormat(c.lower, c.upper, form.places, format, sizeof format);
        for (std::size_t k = 0; k < c.levels.size(); ++k) {
            canvas.SetLabelValue(c.levels[k]);
            char legend[isolith::kLegendTextSize];
            isolith::FormatLabel(format, c.levels[k], nullptr, legend);
            EXPECT_EQ(canvas.FormatLabel(), c.texts[k]) << c.name;
            EXPECT_EQ(std::string(legend), c.texts[k]) << c.name;
        }
    }
}

}  // namespace
}  // namespace mapcore

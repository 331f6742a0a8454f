/*
 * Checks the two stages that put ticks on an axis. PlanTicks picks the first tick, the step and
 * the decimal places from the settings, the axis range, its pixel length and a callback that
 * returns a label's size for a given number of places. TickRun then walks from the first tick to
 * the end and passes on the ticks that lie on the axis, or none when the steps make no sense. The
 * Ticks helper joins both stages, so a plan can be judged by the ticks it leads to.
 */
#include "isolith/axes/tick_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace isolith {
namespace {

std::vector<double> Ticks(const TickPlan& plan, double start, double end, int pixelLength) {
    std::vector<double> ticks;
    // The plan's count is not passed on: the run finds its own end from the step and the axis
    // limits.
    TickRun(plan.first, plan.step, start, end, pixelLength).ForEach([&](double t) { ticks.push_back(t); });
    return ticks;
}

void ExpectTicks(const std::vector<double>& actual, const std::vector<double>& expected) {
    // This assertion also guards the loop, which would otherwise index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
}

// The worked examples: 500 pixels, end labels 40 pixels along the axis.
struct WorkedCase {
    double start, length;
    int firstPassPlaces;
    double first, step;
    int places;
    std::vector<double> ticks;
};

TEST(PlanTicks, WorkedExamples) {
    // The last tick is the last one not beyond the end: 85 + 20 = 105 passes 100, whereas -50 + 5
    // * 20 = 50 falls on the end and is kept.
    const WorkedCase cases[] = {
        {0, 100, 0, 5, 20, 0, {5, 25, 45, 65, 85}},
        {-50, 100, 0, -50, 20, 0, {-50, -30, -10, 10, 30, 50}},
        {0, 1, 3, 0.05, 0.2, 2, {0.05, 0.25, 0.45, 0.65, 0.85}},
    };
    for (const WorkedCase& c : cases) {
        int measuredWith = -1;
        const TickPlan plan = PlanTicks(TickSettings{}, c.start, c.length, 500, [&](int places) {
            measuredWith = places;
            return 40;
        });
        // Labels are measured with provisional places, which may differ from the final ones: the
        // axis from 0 to 1 measures with 3 and ends up with 2.
        EXPECT_EQ(measuredWith, c.firstPassPlaces) << c.start;
        EXPECT_NEAR(plan.first, c.first, 1e-12) << c.start;
        EXPECT_NEAR(plan.step, c.step, 1e-12) << c.start;
        EXPECT_EQ(plan.places, c.places) << c.start;
        ExpectTicks(Ticks(plan, c.start, c.start + c.length, 500), c.ticks);
    }
}

TEST(PlanTicks, AutomaticPlacesWriteTheFirstTickExactly) {
    // 0 to 10 on 500 pixels: step 1 from 0.5; whole steps alone would write
    // 0.5 as "0" and 1.5 as "2".
    const TickPlan plan = PlanTicks(TickSettings{}, 0, 10, 500, [](int) { return 20; });
    EXPECT_NEAR(plan.first, 0.5, 1e-12);
    EXPECT_NEAR(plan.step, 1.0, 1e-12);
    EXPECT_EQ(plan.places, 1);
}

TEST(PlanTicks, ManualDecimalsStayAsSet) {
    TickSettings settings;
    settings.autoDecimals = false;
    settings.decimalPlaces = 0;
    int measuredWith = -1;
    const TickPlan plan = PlanTicks(settings, 0, 10, 500, [&](int places) {
        measuredWith = places;
        return 20;
    });
    EXPECT_EQ(measuredWith, 0);
    // The first tick is still 0.5, yet no places are added for it as the automatic setting would
    // do.
    EXPECT_EQ(plan.places, 0);
    EXPECT_NEAR(plan.first, 0.5, 1e-12);
}

TEST(PlanTicks, StepsOfOneGiveIntegersAndStepsOfAFifthTwoPlaces) {
    TickSettings settings;
    settings.autoTicks = false;
    settings.tickStep = 1.0;
    EXPECT_EQ(PlanTicks(settings, 0, 10, 500, [](int) { return 20; }).places, 0);
    settings.tickStep = 0.2;
    EXPECT_EQ(PlanTicks(settings, 0, 2, 500, [](int) { return 20; }).places, 2);
}

// The label's 40 pixels exceed the axis's 30, and the plan must still hold a usable step.
TEST(PlanTicks, TooShortForOneLabelGivesOneInterval) {
    // n = 1: the step lies between the whole length and twice the length.
    const TickPlan plan = PlanTicks(TickSettings{}, 0, 100, 30, [](int) { return 40; });
    EXPECT_GE(plan.step, 100.0);
    EXPECT_LE(plan.step, 200.0);
}

TEST(PlanTicks, ManualTicksBelowTheStartBeginAtTheFirstMultipleInside) {
    TickSettings settings;
    settings.autoTicks = false;
    settings.tickStart = -7;
    settings.tickStep = 4;
    const TickPlan plan = PlanTicks(settings, 0, 10, 500, [](int) { return 20; });
    EXPECT_EQ(plan.first, -7.0);
    // The length counts from the tick start (17), less the 7 before the start.
    EXPECT_EQ(plan.count, 2);
    // The plan keeps -7 as its first tick and the run skips what lies before the start: -7 and -3
    // are passed over, 1 is the first one inside.
    ExpectTicks(Ticks(plan, 0, 10, 500), {1, 5, 9});
}

TEST(TickRun, TickWithinToleranceOfTheEndIsDrawn) {
    std::vector<double> ticks;
    // The end is off by 5e-13 to either side, far less than the step, so the tick at 1.0 must
    // appear both times.
    TickRun(0, 0.5, 0, 1.0 + 5e-13, 100).ForEach([&](double t) { ticks.push_back(t); });
    ExpectTicks(ticks, {0, 0.5, 1.0});
    ticks.clear();
    TickRun(0, 0.5, 0, 1.0 - 5e-13, 100).ForEach([&](double t) { ticks.push_back(t); });
    ExpectTicks(ticks, {0, 0.5, 1.0});
}

struct EmptyRunCase {
    const char* what;
    double first, step, start, end;
    int pixels;
};

TEST(TickRun, StepsThatCannotEndOrAreDenserThanPixelsDrawNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    // At 1e12 neighbouring doubles lie about 1.2e-4 apart, so adding 1e-6 would never move the
    // tick. In the last row 1e18 steps would pass before the axis even starts.
    const EmptyRunCase cases[] = {
        {"zero step", 0, 0, 0, 10, 500},
        {"negative step", 0, -1, 0, 10, 500},
        {"NaN step", 0, std::nan(""), 0, 10, 500},
        {"more ticks than pixels", 0, 0.01, 0, 10, 500},
        {"step below the precision of the ticks", 1e12, 1e-6, 1e12, 1e12 + 1, 500},
        {"infinite end", 0, 1, 0, inf, 500},
        {"far start with a fine step", 0, 1e-9, 1e9, 1e9 + 1, 500},
    };
    for (const EmptyRunCase& c : cases) {
        const TickRun run(c.first, c.step, c.start, c.end, c.pixels);
        int visited = 0;
        run.ForEach([&](double) { ++visited; });
        EXPECT_TRUE(run.Empty()) << c.what;
        EXPECT_EQ(visited, 0) << c.what;
    }
}

TEST(TickRun, OneTickPerPixelIsStillDrawn) {
    int visited = 0;
    // Ticks at 0 to 99 make exactly 100 on 100 pixels, the densest run still allowed.
    TickRun(0, 1, 0, 99, 100).ForEach([&](double) { ++visited; });
    EXPECT_EQ(visited, 100);
}

// Runs under the undefined-behaviour sanitizer in the sanitizer build.
TEST(PlanTicks, FarAndInfiniteAxesComputeWithoutOverflow) {
    const double inf = std::numeric_limits<double>::infinity();
    const TickPlan far = PlanTicks(TickSettings{}, 1e12, 5e11, 500, [](int) { return 120; });
    EXPECT_GT(far.step, 0.0);
    EXPECT_GE(far.first, 1e12);
    EXPECT_EQ(far.places, 0);
    const std::vector<double> ticks = Ticks(far, 1e12, 1.5e12, 500);
    EXPECT_GE(ticks.size(), 1u);
    EXPECT_LE(ticks.size(), 8u);

    for (double length : {inf, std::nan(""), 1e308}) {
        for (double start : {0.0, -inf, 1e300}) {
            // The label size is negative as well, and -inf plus inf makes the end NaN. The empty
            // visitor below is enough: what counts is that the walk ends.
            const TickPlan plan = PlanTicks(TickSettings{}, start, length, 2147483647, [](int) { return -15; });
            EXPECT_LE(plan.count, 2147483647);
            TickRun(plan.first, plan.step, start, start + length, 2147483647).ForEach([](double) {});
        }
    }
}

}  // namespace
}  // namespace isolith

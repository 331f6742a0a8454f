#include "isolith/axes/tick_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "isolith/axes/tick_numbers.h"
#include "isolith/canvas/pixel_math.h"
#include "isolith/canvas/safe_divide.h"

namespace isolith {

namespace {

// Walks count accumulated steps from a and returns the places they need: one
// more than the largest DecimalsOf, or 0 when all steps are whole.
int PlacesOfSteps(double a, double step, int count) {
    int largest = 0;
    for (int i = 0; i < count; ++i) {
        const double b = a + step;
        largest = std::max(largest, DecimalsOf(a, b));
        a = b;
    }
    return largest == 0 ? 0 : largest + 1;
}

constexpr int kDecimalSteps = 10;

}  // namespace

int MostTicks(int pixelLength) {
    return SaturatingInt(static_cast<std::int64_t>(std::max(pixelLength, 0)) + 1);
}

TickPlan PlanTicks(const TickSettings& settings, double start, double length, int pixelLength,
                   const LabelAlongSize& labelAlongSize) {
    double span = length;
    const int stepPlaces = settings.autoDecimals ? PlacesOfSteps(start, SafeDivide(span, kDecimalSteps), kDecimalSteps)
                                                 : settings.decimalPlaces;

    // Intervals that leave room for one label and the gap each.
    const double labelRoom = static_cast<double>(labelAlongSize(stepPlaces)) + settings.labelGap;
    const int fitting = SaturatingTrunc(SafeDivide(pixelLength, labelRoom));
    const int n = fitting > 2 ? fitting - 1 : 1;

    double step = NiceNumber(SafeDivide(span, n), SafeDivide(span, n * 0.5));
    double first = NiceNumber(start, start + 0.05 * span);
    if (!settings.autoTicks) {
        step = settings.tickStep;
        first = settings.tickStart;
        if (start > settings.tickStart) span = start + span - settings.tickStart;
    }

    // More steps than the axis has pixels cannot be drawn; the bound also keeps
    // the decimals walk below short.
    const int count = std::min(SaturatingTrunc(SafeDivide(span - (start - first), step)), MostTicks(pixelLength));

    TickPlan plan;
    plan.first = first;
    plan.step = step;
    plan.count = count;
    plan.places = settings.autoDecimals
                      ? std::max(PlacesOfSteps(first, step, count), PlacesToWrite(first, kMostAutoPlaces))
                      : settings.decimalPlaces;
    return plan;
}

TickRun::TickRun(double first, double step, double start, double end, int pixelLength) {
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(first) || !std::isfinite(start) || !std::isfinite(end))
        return;
    double t = first;
    if (start > t) {
        // The first multiple of the step from first that is not below start,
        // reached in one jump: a far start with a fine step needs no long walk.
        t = first + std::ceil((start - first) / step) * step;
        if (t < start) t += step;
    }
    const int most = MostTicks(pixelLength);
    // Ticks denser than one per pixel say nothing; none are drawn.
    if ((end - t) / step >= most) return;
    first_ = t;
    step_ = step;
    end_ = end;
    count_ = most;
}

bool TickRun::IsAtEnd(double t) const {
    return std::fabs(t - end_) < 1e-12;
}

}  // namespace isolith

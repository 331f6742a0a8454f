#pragma once

#include <functional>

namespace isolith {

// Most decimal places an axis chooses by itself (DecimalsOf gives at most 31).
constexpr int kMostAutoPlaces = 32;

// What the host set on an axis that decides its ticks.
struct TickSettings {
    bool autoTicks = true;
    double tickStart = 0.0;
    double tickStep = 1.0;
    bool autoDecimals = true;
    int decimalPlaces = 2;
    int labelGap = 15;
};

// The ticks of one axis: the first tick, the step, the number of whole steps
// that fit after the first tick, and the decimal places of the numbers.
struct TickPlan {
    double first = 0.0;
    double step = 0.0;
    int count = 0;
    int places = 0;
};

// Measures the two end labels of the axis written with the given decimal
// places and returns their larger size along the axis, in pixels.
using LabelAlongSize = std::function<int(int places)>;

// Chooses the ticks of an axis whose visible part starts at start and is
// length world units and pixelLength pixels long. With automatic decimals the
// places suffice both for the steps and for writing the first tick exactly,
// so that every number states the value of its tick.
TickPlan PlanTicks(const TickSettings& settings, double start, double length, int pixelLength,
                   const LabelAlongSize& labelAlongSize);

// The most ticks an axis of pixelLength pixels shows: one per pixel.
int MostTicks(int pixelLength);

// The ticks that are drawn between start and end: the first one not below
// start, then every step up to end (a tick within 1e-12 of end included).
// A step that is not positive, undefined values, or a run of more ticks than
// the axis has pixels give no ticks, so drawing always ends.
class TickRun {
public:
    TickRun(double first, double step, double start, double end, int pixelLength);

    template <class Visit>
    void ForEach(Visit&& visit) const {
        double t = first_;
        for (int i = 0; i < count_; ++i) {
            if (!(t < end_ || IsAtEnd(t))) return;
            visit(t);
            const double next = t + step_;
            if (!(next > t)) return;  // a step lost below the precision of t
            t = next;
        }
    }

    bool Empty() const { return count_ == 0; }

private:
    bool IsAtEnd(double t) const;

    double first_ = 0.0;
    double step_ = 0.0;
    double end_ = 0.0;
    int count_ = 0;  // upper bound of the ticks visited
};

}  // namespace isolith

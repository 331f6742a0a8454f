#include "sparsegrid/window_candidates.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace sparsegrid {

namespace {
// Two lanes, what every x86-64 processor runs natively; loops take two
// vectors a step, each into its own sums or maxima, so that they are not
// held up by one chain of dependent operations.
typedef double Lanes __attribute__((vector_size(16)));
typedef long long Mask __attribute__((vector_size(16)));
constexpr std::size_t kLanes = 2;
constexpr std::size_t kStep = 2 * kLanes;
static_assert(RowBand::kPadding + 1 >= kStep, "a step may run into the padding only");

inline Lanes Load(const double* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store(double* p, const Lanes& v) { std::memcpy(p, &v, sizeof v); }
inline Lanes Splat(double v) { return Lanes{v, v}; }
inline Lanes Max(const Lanes& a, const Lanes& b) { return a > b ? a : b; }
inline double Largest(const Lanes& a, const Lanes& b) {
    Lanes m = Max(a, b);
    return std::max(m[0], m[1]);
}
const Lanes kNone = {-1.0, -1.0};

// Runs `step` over the lanes a step at a time, each of its two vectors into
// its own accumulator.
template <class Step>
inline void Steps(std::size_t lanes, Lanes& a, Lanes& b, Step step) {
    for (std::size_t j = 0; j < lanes; j += kStep) {
        step(j, a);
        step(j + kLanes, b);
    }
}
}  // namespace

WindowCandidates::WindowCandidates(std::size_t bandCapacity) : d2_(bandCapacity + kStep) {}

std::size_t WindowCandidates::Measure(const RowBand& band, std::size_t first, std::size_t end, double x,
                                      double plateau, double bound) {
    first_ = first;
    lanes_ = (end - first + kStep - 1) / kStep * kStep;
    const double* xs = band.Xs() + first;
    const double* dy2s = band.Dy2s() + first;
    double* d2s = d2_.data();
    const Lanes xv = Splat(x), pv = Splat(plateau), bv = Splat(bound);
    Mask kept = {};
    Lanes farthestA = kNone, farthestB = kNone;
    // A place past the window lies farther than the bound on x alone, and
    // the padding at infinity: neither is kept.
    Steps(lanes_, farthestA, farthestB, [&](std::size_t at, Lanes& farthest) {
        Lanes dx = xv - Load(xs + at);
        Lanes d2 = dx * dx + Load(dy2s + at);
        d2 = pv > d2 ? pv : d2;
        kept -= d2 <= bv;  // a true lane is -1
        d2 = d2 <= bv ? d2 : kNone;
        farthest = Max(farthest, d2);
        Store(d2s + at, d2);
    });
    farthest_ = std::max(Largest(farthestA, farthestB), 0.0);
    return static_cast<std::size_t>(kept[0] + kept[1]);
}

void WindowCandidates::DropLastRanked(const RowBand& band) {
    const double* orders = band.Orders() + first_;
    double* d2s = d2_.data();
    const Lanes f = Splat(farthest_);
    Lanes lastA = kNone, lastB = kNone;
    Steps(lanes_, lastA, lastB, [&](std::size_t at, Lanes& last) {
        last = Max(last, Load(d2s + at) == f ? Load(orders + at) : kNone);
    });
    // Stored positions are unique: the lane that holds the last one goes.
    const Lanes l = Splat(Largest(lastA, lastB));
    Lanes farthestA = kNone, farthestB = kNone;
    Steps(lanes_, farthestA, farthestB, [&](std::size_t at, Lanes& farthest) {
        Lanes d2 = Load(orders + at) == l ? kNone : Load(d2s + at);
        farthest = Max(farthest, d2);
        Store(d2s + at, d2);
    });
    farthest_ = std::max(Largest(farthestA, farthestB), 0.0);
}

double WindowCandidates::FarthestFrom(const RowBand& band, double x) const {
    const double* xs = band.Xs() + first_;
    const double* dy2s = band.Dy2s() + first_;
    const double* d2s = d2_.data();
    const Lanes xv = Splat(x), zero = {};
    Lanes farthestA = zero, farthestB = zero;
    Steps(lanes_, farthestA, farthestB, [&](std::size_t at, Lanes& farthest) {
        Lanes dx = xv - Load(xs + at);
        Lanes d2 = dx * dx + Load(dy2s + at);
        farthest = Max(farthest, Load(d2s + at) >= zero ? d2 : zero);
    });
    return Largest(farthestA, farthestB);
}

bool WindowCandidates::InverseSquareSums(const RowBand& band, double low, double high, double& weight,
                                         double& value) const {
    const double* weights = band.Weights() + first_;
    const double* weightedValues = band.WeightedValues() + first_;
    const double* d2s = d2_.data();
    const Lanes zero = {}, one = Splat(1.0), infinity = Splat(std::numeric_limits<double>::infinity());
    Lanes nearest = infinity, w = zero, v = zero;
    // Lane l pairs places j + l and j + kLanes + l under one division:
    // w1 / a + w2 / b = (w1 b + w2 a) / (ab). A place not kept (d2 = -1)
    // takes part as a weight of 0 at distance 1.
    for (std::size_t j = 0; j < lanes_; j += kStep) {
        const Lanes a = Load(d2s + j), b = Load(d2s + j + kLanes);
        nearest = a >= zero && a < nearest ? a : nearest;
        nearest = b >= zero && b < nearest ? b : nearest;
        const Lanes da = a >= zero ? a : one, db = b >= zero ? b : one;
        const Lanes wa = a >= zero ? Load(weights + j) : zero, wb = b >= zero ? Load(weights + j + kLanes) : zero;
        const Lanes va = a >= zero ? Load(weightedValues + j) : zero;
        const Lanes vb = b >= zero ? Load(weightedValues + j + kLanes) : zero;
        const Lanes r = one / (da * db);
        w += (wa * db + wb * da) * r;
        v += (va * db + vb * da) * r;
    }
    // The pairs stay within range only for distances within [low, high].
    if (!(std::min(nearest[0], nearest[1]) >= low && farthest_ <= high)) return false;
    weight = w[0] + w[1];
    value = v[0] + v[1];
    return true;
}

}  // namespace sparsegrid

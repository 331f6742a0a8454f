#include "sparsegrid/plain_sums.h"

#include <cstring>

// The loop below is the whole cost of a default run; on x86-64 it is built
// twice, and the AVX2 build runs where the processor has it.
#if defined(__GNUC__) && defined(__x86_64__)
#define SPARSEGRID_AVX2_BUILD 1
#endif

#define SPARSEGRID_INLINE inline __attribute__((always_inline))

// Vectors pass by value only between always-inlined helpers, so the note that
// the baseline build would pass them differently from the AVX2 build is moot.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace sparsegrid {

namespace {
typedef double Lanes __attribute__((vector_size(32)));
constexpr std::size_t kLanes = 4;

SPARSEGRID_INLINE void Load(Lanes& v, const double* p) { std::memcpy(&v, p, sizeof v); }
SPARSEGRID_INLINE Lanes Splat(double v) { return Lanes{v, v, v, v}; }
SPARSEGRID_INLINE Lanes Min(Lanes a, Lanes b) { return a < b ? a : b; }
SPARSEGRID_INLINE Lanes Max(Lanes a, Lanes b) { return a > b ? a : b; }

// Inlined into each build, so the vector code follows that build's instructions.
template <bool kPlateau, bool kCheckHigh, bool kUnitWeights>
SPARSEGRID_INLINE PlainSums Sums(const PlainColumns& c, double x, double plateau, double low, double high) {
    const Lanes xv = Splat(x), pv = Splat(plateau), one = Splat(1.0);
    Lanes weight = {}, value = {}, nearest = Splat(high), farthest = Splat(low);
    auto distance = [&](std::size_t at) {
        Lanes sx, sdy2;
        Load(sx, c.xs + at);
        Load(sdy2, c.dy2 + at);
        Lanes dx = xv - sx;
        Lanes d2 = dx * dx + sdy2;
        if (kPlateau) d2 = pv > d2 ? pv : d2;
        nearest = Min(nearest, d2);
        if (kCheckHigh) farthest = Max(farthest, d2);
        return d2;
    };
    auto load = [](const double* p) {
        Lanes v;
        Load(v, p);
        return v;
    };
    std::size_t i = 0;
    // Lane l groups samples i + l, i + 4 + l, i + 8 + l and i + 12 + l under
    // one division: with P = ab and Q = cd,
    // w1 / a + w2 / b + w3 / c + w4 / d = (Q (w1 b + w2 a) + P (w3 d + w4 c)) / (P Q).
    for (; i + 4 * kLanes <= c.n; i += 4 * kLanes) {
        Lanes a = distance(i), b = distance(i + kLanes), cc = distance(i + 2 * kLanes), d = distance(i + 3 * kLanes);
        Lanes p = a * b, q = cc * d;
        Lanes r = one / (p * q);
        const double* w = c.weights + i;
        const double* v = c.weightedValues + i;
        if (kUnitWeights) {
            weight += (q * (b + a) + p * (d + cc)) * r;
        } else {
            weight += (q * (load(w) * b + load(w + kLanes) * a) + p * (load(w + 2 * kLanes) * d + load(w + 3 * kLanes) * cc)) * r;
        }
        value += (q * (load(v) * b + load(v + kLanes) * a) + p * (load(v + 2 * kLanes) * d + load(v + 3 * kLanes) * cc)) * r;
    }
    for (; i + kLanes <= c.n; i += kLanes) {
        Lanes a = distance(i);
        Lanes r = one / a;
        weight += kUnitWeights ? r : load(c.weights + i) * r;
        value += load(c.weightedValues + i) * r;
    }
    PlainSums sums{0.0, 0.0, true};
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        sums.weight += weight[lane];
        sums.value += value[lane];
        sums.plain = sums.plain && nearest[lane] >= low && farthest[lane] <= high;
    }
    for (; i < c.n; ++i) {
        double dx = x - c.xs[i];
        double d2 = dx * dx + c.dy2[i];
        if (kPlateau && plateau > d2) d2 = plateau;
        sums.plain = sums.plain && d2 >= low && d2 <= high;
        sums.weight += c.weights[i] / d2;
        sums.value += c.weightedValues[i] / d2;
    }
    return sums;
}

template <bool kPlateau, bool kCheckHigh>
SPARSEGRID_INLINE PlainSums ForWeights(const PlainColumns& c, double x, double plateau, double low, double high) {
    return c.unitWeights ? Sums<kPlateau, kCheckHigh, true>(c, x, plateau, low, high)
                         : Sums<kPlateau, kCheckHigh, false>(c, x, plateau, low, high);
}

SPARSEGRID_INLINE PlainSums Dispatch(const PlainColumns& c, double x, double plateau, double low, double high,
                                     bool checkHigh) {
    // A plateau of 0 or less never raises a squared distance.
    if (plateau > 0.0) {
        return checkHigh ? ForWeights<true, true>(c, x, plateau, low, high)
                         : ForWeights<true, false>(c, x, plateau, low, high);
    }
    return checkHigh ? ForWeights<false, true>(c, x, plateau, low, high)
                     : ForWeights<false, false>(c, x, plateau, low, high);
}

PlainSums SumsBaseline(const PlainColumns& c, double x, double plateau, double low, double high, bool checkHigh) {
    return Dispatch(c, x, plateau, low, high, checkHigh);
}

#ifdef SPARSEGRID_AVX2_BUILD
__attribute__((target("avx2"))) PlainSums SumsAvx2(const PlainColumns& c, double x, double plateau, double low,
                                                   double high, bool checkHigh) {
    return Dispatch(c, x, plateau, low, high, checkHigh);
}
#endif
}  // namespace

PlainSumsFunction ChoosePlainSums() {
#ifdef SPARSEGRID_AVX2_BUILD
    if (__builtin_cpu_supports("avx2")) return SumsAvx2;
#endif
    return SumsBaseline;
}

}  // namespace sparsegrid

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
typedef long long Mask __attribute__((vector_size(32)));
constexpr std::size_t kLanes = 4;

SPARSEGRID_INLINE void Load(Lanes& v, const double* p) { std::memcpy(&v, p, sizeof v); }
SPARSEGRID_INLINE Lanes Splat(double v) { return Lanes{v, v, v, v}; }
SPARSEGRID_INLINE Lanes Max(const Lanes& a, const Lanes& b) { return a > b ? a : b; }

// Inlined into each build, so the vector code follows that build's instructions.
// With kMaskRange, samples beyond the squared radius take no part and are not
// counted; without it the caller knows there are none.
template <bool kPlateau, bool kMaskRange, bool kUnitWeights>
SPARSEGRID_INLINE PlainSums Sums(const PlainColumns& c, double x, double plateau, double radius2) {
    const Lanes xv = Splat(x), pv = Splat(plateau), one = Splat(1.0), zero = {}, rv = Splat(radius2);
    Lanes weight = {}, value = {}, farthest = Splat(kPlainLowest);
    Mask outOfRange = {};
    // The helpers are always inlined too: an unoptimised build would otherwise
    // call one copy of each, built for the baseline, from the AVX2 build, which
    // returns vectors in other registers.
    auto load = [](const double* p) __attribute__((always_inline)) {
        Lanes v;
        Load(v, p);
        return v;
    };
    auto distance = [&](std::size_t at) __attribute__((always_inline)) {
        Lanes dx = xv - load(c.xs + at);
        Lanes d2 = dx * dx + load(c.dy2 + at);
        if (kPlateau) d2 = pv > d2 ? pv : d2;
        if (kMaskRange) farthest = Max(farthest, d2);
        return d2;
    };
    // The weight and weighted value of the samples at `at`, zero where out of range.
    auto weights = [&](std::size_t at, const Lanes& d2) __attribute__((always_inline)) {
        Lanes w = kUnitWeights ? one : load(c.weights + at);
        if (!kMaskRange) return w;
        Mask beyond = d2 > rv;
        outOfRange -= beyond;  // a true lane is -1
        return beyond ? zero : w;
    };
    auto weightedValues = [&](std::size_t at, const Lanes& d2) __attribute__((always_inline)) {
        Lanes v = load(c.weightedValues + at);
        return kMaskRange ? (d2 > rv ? zero : v) : v;
    };
    std::size_t i = 0;
    // Lane l groups samples i + l, i + 4 + l, i + 8 + l and i + 12 + l under
    // one division: with P = ab and Q = cd,
    // w1 / a + w2 / b + w3 / c + w4 / d = (Q (w1 b + w2 a) + P (w3 d + w4 c)) / (P Q).
    for (; i + 4 * kLanes <= c.n; i += 4 * kLanes) {
        const std::size_t ib = i + kLanes, ic = i + 2 * kLanes, id = i + 3 * kLanes;
        Lanes a = distance(i), b = distance(ib), cc = distance(ic), d = distance(id);
        Lanes p = a * b, q = cc * d;
        Lanes r = one / (p * q);
        if (kUnitWeights && !kMaskRange) {
            weight += (q * (b + a) + p * (d + cc)) * r;
        } else {
            weight += (q * (weights(i, a) * b + weights(ib, b) * a) + p * (weights(ic, cc) * d + weights(id, d) * cc)) * r;
        }
        value += (q * (weightedValues(i, a) * b + weightedValues(ib, b) * a) +
                  p * (weightedValues(ic, cc) * d + weightedValues(id, d) * cc)) *
                 r;
    }
    for (; i + kLanes <= c.n; i += kLanes) {
        Lanes a = distance(i);
        Lanes r = one / a;
        weight += weights(i, a) * r;
        value += weightedValues(i, a) * r;
    }
    PlainSums sums{0.0, 0.0, static_cast<int>(c.n), true};
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        sums.weight += weight[lane];
        sums.value += value[lane];
        sums.count -= static_cast<int>(outOfRange[lane]);
        sums.plain = sums.plain && farthest[lane] <= kPlainHighest;
    }
    for (; i < c.n; ++i) {
        double dx = x - c.xs[i];
        double d2 = dx * dx + c.dy2[i];
        if (kPlateau && plateau > d2) d2 = plateau;
        sums.plain = sums.plain && d2 <= kPlainHighest;
        if (kMaskRange && d2 > radius2) {
            --sums.count;
            continue;
        }
        sums.weight += (kUnitWeights ? 1.0 : c.weights[i]) / d2;
        sums.value += c.weightedValues[i] / d2;
    }
    return sums;
}

template <bool kPlateau, bool kMaskRange>
SPARSEGRID_INLINE PlainSums ForWeights(const PlainColumns& c, double x, double plateau, double radius2) {
    return c.unitWeights ? Sums<kPlateau, kMaskRange, true>(c, x, plateau, radius2)
                         : Sums<kPlateau, kMaskRange, false>(c, x, plateau, radius2);
}

SPARSEGRID_INLINE PlainSums Dispatch(const PlainColumns& c, double x, double plateau, double radius2,
                                     bool maskRange) {
    // A plateau of 0 or less never raises a squared distance.
    if (plateau > 0.0) {
        return maskRange ? ForWeights<true, true>(c, x, plateau, radius2)
                         : ForWeights<true, false>(c, x, plateau, radius2);
    }
    return maskRange ? ForWeights<false, true>(c, x, plateau, radius2)
                     : ForWeights<false, false>(c, x, plateau, radius2);
}

PlainSums SumsBaseline(const PlainColumns& c, double x, double plateau, double radius2,
                       bool maskRange) {
    return Dispatch(c, x, plateau, radius2, maskRange);
}

#ifdef SPARSEGRID_AVX2_BUILD
__attribute__((target("avx2"))) PlainSums SumsAvx2(const PlainColumns& c, double x, double plateau,
                                                   double radius2, bool maskRange) {
    return Dispatch(c, x, plateau, radius2, maskRange);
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

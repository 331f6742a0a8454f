#pragma once

// The loop of the fast sums, included by its builds (plain_sums.cpp for any
// processor, plain_sums_avx2.cpp for AVX2 with fused multiply-adds,
// plain_sums_avx512.cpp for AVX-512). Everything here has internal linkage on
// purpose: each build must keep its own copy, compiled for its own
// instructions. A build names its instruction set with a small traits type
// (Isa below) and hands it to Dispatch.
#include <cstring>

#include "sparsegrid/kernels/plain_sums.h"

#define SPARSEGRID_INLINE inline __attribute__((always_inline))

// Vectors pass by value only between always-inlined helpers, so the note that
// the baseline build would pass them differently from the AVX2 build is moot.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace sparsegrid {

// The AVX2 and AVX-512 builds, defined where the compiler can target x86-64.
extern const PlainSumsFunction PlainSumsAvx2;
extern const PlainSumsFunction PlainSumsAvx512;

namespace {

// The vectors of a build with N doubles to a vector. A build's traits type
// derives from it and adds `static Lanes MulAdd(a, b, c)`: a * b + c, fused or
// not as the instruction set can.
template <std::size_t N>
struct VectorsOf {
    static constexpr std::size_t kLanes = N;
    typedef double Lanes __attribute__((vector_size(8 * N)));
    typedef long long Mask __attribute__((vector_size(8 * N)));
};

template <class Lanes>
SPARSEGRID_INLINE Lanes Load(const double* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class Lanes>
SPARSEGRID_INLINE Lanes Splat(double v) {
    return Lanes{} + v;
}
template <class Lanes>
SPARSEGRID_INLINE Lanes Max(const Lanes& a, const Lanes& b) {
    return a > b ? a : b;
}

// With kMaskRange, samples beyond the squared radius take no part and are not
// counted; without it the caller knows there are none.
template <std::size_t kNodes, bool kPlateau, bool kMaskRange, bool kUnitWeights, class Isa>
SPARSEGRID_INLINE void Sums(const PlainColumns& c, const double* x, double plateau, double radius2, PlainSums* out) {
    using Lanes = typename Isa::Lanes;
    using Mask = typename Isa::Mask;
    constexpr std::size_t kLanes = Isa::kLanes;
    const Lanes pv = Splat<Lanes>(plateau), one = Splat<Lanes>(1.0), zero = {}, rv = Splat<Lanes>(radius2);
    Lanes xv[kNodes], weight[kNodes], value[kNodes], farthest[kNodes];
    Mask outOfRange[kNodes];
    for (std::size_t n = 0; n < kNodes; ++n) {
        xv[n] = Splat<Lanes>(x[n]);
        weight[n] = value[n] = zero;
        farthest[n] = Splat<Lanes>(kPlainLowest);
        outOfRange[n] = Mask{};
    }
    // The helpers are always inlined too: an unoptimised build would otherwise
    // call one copy of each, built for the baseline, from the AVX2 build, which
    // returns vectors in other registers.
    auto distance = [&](std::size_t n, const Lanes& xs, const Lanes& dy2) __attribute__((always_inline)) {
        Lanes dx = xv[n] - xs;
        // The range test must see d2 rounded as the plain pass rounds it;
        // without it, d2 feeds only the weights and may be fused.
        Lanes d2 = kMaskRange ? dx * dx + dy2 : Isa::MulAdd(dx, dx, dy2);
        if (kPlateau) d2 = pv > d2 ? pv : d2;
        if (kMaskRange) {
            farthest[n] = Max<Lanes>(farthest[n], d2);
            outOfRange[n] -= d2 > rv;  // a true lane is -1
        }
        return d2;
    };
    // `v` where the sample is in range, zero beyond.
    auto inRange = [&](const Lanes& d2, const Lanes& v) __attribute__((always_inline)) {
        return kMaskRange ? (d2 > rv ? zero : v) : v;
    };
    std::size_t i = 0;
    // Lane l pairs samples i + l and i + kLanes + l under one division:
    // w1 / a + w2 / b = (w1 b + w2 a) / (ab).
    for (; i + 2 * kLanes <= c.n; i += 2 * kLanes) {
        const std::size_t j = i + kLanes;
        const Lanes xa = Load<Lanes>(c.xs + i), xb = Load<Lanes>(c.xs + j), ya = Load<Lanes>(c.dy2 + i),
                    yb = Load<Lanes>(c.dy2 + j);
        const Lanes va = Load<Lanes>(c.weightedValues + i), vb = Load<Lanes>(c.weightedValues + j);
        const Lanes wa = kUnitWeights ? one : Load<Lanes>(c.weights + i),
                    wb = kUnitWeights ? one : Load<Lanes>(c.weights + j);
#pragma GCC unroll 4
        for (std::size_t n = 0; n < kNodes; ++n) {
            Lanes a = distance(n, xa, ya), b = distance(n, xb, yb);
            Lanes r = one / (a * b);
            Lanes w = kUnitWeights && !kMaskRange ? a + b : Isa::MulAdd(inRange(a, wa), b, inRange(b, wb) * a);
            weight[n] = Isa::MulAdd(w, r, weight[n]);
            Lanes v = Isa::MulAdd(inRange(a, va), b, inRange(b, vb) * a);
            value[n] = Isa::MulAdd(v, r, value[n]);
        }
    }
    for (; i + kLanes <= c.n; i += kLanes) {
        const Lanes xa = Load<Lanes>(c.xs + i), ya = Load<Lanes>(c.dy2 + i), va = Load<Lanes>(c.weightedValues + i);
        const Lanes wa = kUnitWeights ? one : Load<Lanes>(c.weights + i);
        for (std::size_t n = 0; n < kNodes; ++n) {
            Lanes a = distance(n, xa, ya);
            Lanes r = one / a;
            weight[n] = Isa::MulAdd(inRange(a, wa), r, weight[n]);
            value[n] = Isa::MulAdd(inRange(a, va), r, value[n]);
        }
    }
    for (std::size_t n = 0; n < kNodes; ++n) {
        PlainSums& sums = out[n];
        sums.count += static_cast<int>(c.n);
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            sums.weight += weight[n][lane];
            sums.value += value[n][lane];
            sums.count -= static_cast<int>(outOfRange[n][lane]);
            sums.plain = sums.plain && farthest[n][lane] <= kPlainHighest;
        }
        for (std::size_t t = i; t < c.n; ++t) {
            double dx = x[n] - c.xs[t];
            double d2 = dx * dx + c.dy2[t];
            if (kPlateau && plateau > d2) d2 = plateau;
            sums.plain = sums.plain && d2 <= kPlainHighest;
            if (kMaskRange && d2 > radius2) {
                --sums.count;
                continue;
            }
            sums.weight += (kUnitWeights ? 1.0 : c.weights[t]) / d2;
            sums.value += c.weightedValues[t] / d2;
        }
    }
}

template <class Isa, std::size_t kNodes, bool kPlateau, bool kMaskRange>
SPARSEGRID_INLINE void ForWeights(const PlainColumns& c, const double* x, double plateau, double radius2,
                                  PlainSums* out) {
    if (c.unitWeights) {
        Sums<kNodes, kPlateau, kMaskRange, true, Isa>(c, x, plateau, radius2, out);
    } else {
        Sums<kNodes, kPlateau, kMaskRange, false, Isa>(c, x, plateau, radius2, out);
    }
}

template <class Isa, std::size_t kNodes>
SPARSEGRID_INLINE void ForNodes(const PlainColumns& c, const double* x, double plateau, double radius2, bool maskRange,
                                PlainSums* out) {
    // A plateau of 0 or less never raises a squared distance.
    if (plateau > 0.0) {
        if (maskRange) {
            ForWeights<Isa, kNodes, true, true>(c, x, plateau, radius2, out);
        } else {
            ForWeights<Isa, kNodes, true, false>(c, x, plateau, radius2, out);
        }
    } else if (maskRange) {
        ForWeights<Isa, kNodes, false, true>(c, x, plateau, radius2, out);
    } else {
        ForWeights<Isa, kNodes, false, false>(c, x, plateau, radius2, out);
    }
}

// The sums of one build, a PlainSumsFunction: each build takes its address.
template <class Isa>
void Dispatch(const PlainColumns& c, const double* x, std::size_t nodes, double plateau, double radius2, bool maskRange,
              PlainSums* out) {
    if (nodes == kPlainNodes) {
        ForNodes<Isa, kPlainNodes>(c, x, plateau, radius2, maskRange, out);
        return;
    }
    for (std::size_t n = 0; n < nodes; ++n) ForNodes<Isa, 1>(c, x + n, plateau, radius2, maskRange, out + n);
}

}  // namespace
}  // namespace sparsegrid

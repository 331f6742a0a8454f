#pragma once

// The lane loops, included by their two builds (window_kernels.cpp for any
// processor, window_kernels_avx2.cpp for AVX2). Everything here has internal
// linkage on purpose: each build must keep its own copy, compiled for its
// own instructions, with the lanes it names before including this file.
#include <algorithm>
#include <cstring>
#include <limits>

#include "sparsegrid/bands/row_band.h"
#include "sparsegrid/kernels/window_kernels.h"

#define SPARSEGRID_WINDOW_INLINE inline __attribute__((always_inline))

// Vectors pass by value only between always-inlined helpers, so the note that
// the baseline build would pass them differently from the AVX2 build is moot.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace sparsegrid {
namespace {

constexpr std::size_t kLanes = sizeof(Lanes) / sizeof(double);
constexpr std::size_t kStep = 2 * kLanes;
static_assert(RowBand::kPadding + 1 >= kStep, "a step may run into the band's padding only");

SPARSEGRID_WINDOW_INLINE Lanes Load(const double* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
SPARSEGRID_WINDOW_INLINE void Store(double* p, const Lanes& v) {
    std::memcpy(p, &v, sizeof v);
}
SPARSEGRID_WINDOW_INLINE Lanes Splat(double v) {
    return Lanes{} + v;
}
SPARSEGRID_WINDOW_INLINE Lanes Max(const Lanes& a, const Lanes& b) {
    return a > b ? a : b;
}
SPARSEGRID_WINDOW_INLINE double Largest(const Lanes& a, const Lanes& b) {
    Lanes m = Max(a, b);
    double largest = m[0];
    for (std::size_t i = 1; i < kLanes; ++i) largest = std::max(largest, m[i]);
    return largest;
}

// Runs `step` over the lanes a step at a time, each of its two vectors into
// its own accumulator, so that they are not held up by one chain of
// dependent operations.
template <class Step>
SPARSEGRID_WINDOW_INLINE void Steps(std::size_t lanes, Lanes& a, Lanes& b, Step step) {
    for (std::size_t j = 0; j < lanes; j += kStep) {
        step(j, a);
        step(j + kLanes, b);
    }
}

std::size_t Measure(const double* xs, const double* dy2s, std::size_t lanes, double x, double plateau, double bound,
                    double* d2s, double& farthest) {
    const Lanes xv = Splat(x), pv = Splat(plateau), bv = Splat(bound), none = Splat(-1.0);
    Mask kept = {};
    Lanes farthestA = none, farthestB = none;
    Steps(
        lanes, farthestA, farthestB, [&](std::size_t at, Lanes & f) __attribute__((always_inline)) {
            Lanes dx = xv - Load(xs + at);
            Lanes d2 = dx * dx + Load(dy2s + at);
            d2 = pv > d2 ? pv : d2;
            kept -= d2 <= bv;  // a true lane is -1
            d2 = d2 <= bv ? d2 : none;
            f = Max(f, d2);
            Store(d2s + at, d2);
        });
    farthest = std::max(Largest(farthestA, farthestB), 0.0);
    long long count = 0;
    for (std::size_t i = 0; i < kLanes; ++i) count += kept[i];
    return static_cast<std::size_t>(count);
}

double DropLastRanked(const double* orders, std::size_t lanes, std::size_t drops, double farthest, double* d2s) {
    const Lanes none = Splat(-1.0);
    for (; drops > 0; --drops) {
        const Lanes f = Splat(farthest);
        Lanes lastA = none, lastB = none;
        Steps(
            lanes, lastA, lastB, [&](std::size_t at, Lanes & last) __attribute__((always_inline)) {
                last = Max(last, Load(d2s + at) == f ? Load(orders + at) : none);
            });
        // Stored positions are unique: the lane that holds the last one goes.
        const Lanes l = Splat(Largest(lastA, lastB));
        Lanes farthestA = none, farthestB = none;
        Steps(
            lanes, farthestA, farthestB, [&](std::size_t at, Lanes & m) __attribute__((always_inline)) {
                Lanes d2 = Load(orders + at) == l ? none : Load(d2s + at);
                m = Max(m, d2);
                Store(d2s + at, d2);
            });
        farthest = std::max(Largest(farthestA, farthestB), 0.0);
    }
    return farthest;
}

double FarthestFrom(const double* xs, const double* dy2s, const double* d2s, std::size_t lanes, double x) {
    const Lanes xv = Splat(x), zero = {};
    Lanes farthestA = zero, farthestB = zero;
    Steps(
        lanes, farthestA, farthestB, [&](std::size_t at, Lanes & m) __attribute__((always_inline)) {
            Lanes dx = xv - Load(xs + at);
            Lanes d2 = dx * dx + Load(dy2s + at);
            m = Max(m, Load(d2s + at) >= zero ? d2 : zero);
        });
    return Largest(farthestA, farthestB);
}

double Nearest(const double* d2s, std::size_t lanes) {
    const Lanes zero = {}, infinity = Splat(std::numeric_limits<double>::infinity());
    Lanes nearestA = infinity, nearestB = infinity;
    Steps(
        lanes, nearestA, nearestB, [&](std::size_t at, Lanes & m) __attribute__((always_inline)) {
            const Lanes d2 = Load(d2s + at);
            m = d2 >= zero && d2 < m ? d2 : m;
        });
    const Lanes m = nearestA < nearestB ? nearestA : nearestB;
    double nearest = m[0];
    for (std::size_t i = 1; i < kLanes; ++i) nearest = std::min(nearest, m[i]);
    return nearest;
}

bool InverseSquareSums(const double* weights, const double* weightedValues, const double* d2s, std::size_t lanes,
                       double low, double high, double farthest, double& weight, double& value) {
    const Lanes zero = {}, one = Splat(1.0);
    Lanes nearest = Splat(std::numeric_limits<double>::infinity()), w = zero, v = zero;
    // Lane l pairs places j + l and j + kLanes + l under one division:
    // w1 / a + w2 / b = (w1 b + w2 a) / (ab). A place not kept (d2 = -1)
    // takes part as a weight of 0 at distance 1.
    for (std::size_t j = 0; j < lanes; j += kStep) {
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
    double lowest = nearest[0];
    for (std::size_t i = 1; i < kLanes; ++i) lowest = std::min(lowest, nearest[i]);
    if (!(lowest >= low && farthest <= high)) return false;
    double weightSum = 0.0, valueSum = 0.0;
    for (std::size_t i = 0; i < kLanes; ++i) {
        weightSum += w[i];
        valueSum += v[i];
    }
    weight = weightSum;
    value = valueSum;
    return true;
}

constexpr WindowKernels kKernels = {kStep, Measure, DropLastRanked, FarthestFrom, Nearest, InverseSquareSums};

}  // namespace
}  // namespace sparsegrid

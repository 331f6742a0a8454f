#include "sparsegrid/plain_sums.h"

#include <cstring>

// The loop below is the whole cost of a default run; on x86-64 it is built
// twice, and the AVX2 build runs where the processor has it.
#if defined(__GNUC__) && defined(__x86_64__)
#define SPARSEGRID_AVX2_BUILD 1
#endif

namespace sparsegrid {

namespace {
typedef double Lanes __attribute__((vector_size(32)));
typedef long long Mask __attribute__((vector_size(32)));
constexpr std::size_t kLanes = 4;

inline __attribute__((always_inline)) void Load(Lanes& v, const double* p) { std::memcpy(&v, p, sizeof v); }

// Inlined into each build, so the vector code follows that build's instructions.
inline __attribute__((always_inline)) PlainSums SumPlainBody(const double* xs, const double* dy2,
                                                             const double* weights, const double* weightedValues,
                                                             std::size_t n, double x, double plateau, double low,
                                                             double high) {
    const Lanes xv = {x, x, x, x}, pv = {plateau, plateau, plateau, plateau};
    const Lanes lowv = {low, low, low, low}, highv = {high, high, high, high}, one = {1.0, 1.0, 1.0, 1.0};
    // Two sets of accumulators keep the additions from waiting on each other.
    Lanes w0 = {}, w1 = {}, s0 = {}, s1 = {};
    Mask ok = {-1, -1, -1, -1};
    std::size_t i = 0;
    auto step = [&](std::size_t at, Lanes& w, Lanes& s) {
        Lanes sx, sdy2, sw, swv;
        Load(sx, xs + at);
        Load(sdy2, dy2 + at);
        Load(sw, weights + at);
        Load(swv, weightedValues + at);
        Lanes dx = xv - sx;
        Lanes d2 = dx * dx + sdy2;
        d2 = pv > d2 ? pv : d2;
        ok &= (d2 >= lowv) & (d2 <= highv);
        Lanes f = one / d2;
        w += sw * f;
        s += swv * f;
    };
    for (; i + 2 * kLanes <= n; i += 2 * kLanes) {
        step(i, w0, s0);
        step(i + kLanes, w1, s1);
    }
    for (; i + kLanes <= n; i += kLanes) step(i, w0, s0);
    PlainSums sums{0.0, 0.0, true};
    for (; i < n; ++i) {
        double dx = x - xs[i];
        double d2 = dx * dx + dy2[i];
        if (plateau > d2) d2 = plateau;
        sums.plain = sums.plain && d2 >= low && d2 <= high;
        sums.weight += weights[i] / d2;
        sums.value += weightedValues[i] / d2;
    }
    Lanes w = w0 + w1, s = s0 + s1;
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        sums.weight += w[lane];
        sums.value += s[lane];
        sums.plain = sums.plain && ok[lane] == -1;
    }
    return sums;
}

PlainSums SumPlainBaseline(const double* xs, const double* dy2, const double* weights, const double* weightedValues,
                           std::size_t n, double x, double plateau, double low, double high) {
    return SumPlainBody(xs, dy2, weights, weightedValues, n, x, plateau, low, high);
}

#ifdef SPARSEGRID_AVX2_BUILD
__attribute__((target("avx2"))) PlainSums SumPlainAvx2(const double* xs, const double* dy2, const double* weights,
                                                       const double* weightedValues, std::size_t n, double x,
                                                       double plateau, double low, double high) {
    return SumPlainBody(xs, dy2, weights, weightedValues, n, x, plateau, low, high);
}
#endif
}  // namespace

PlainSumsFunction ChoosePlainSums() {
#ifdef SPARSEGRID_AVX2_BUILD
    if (__builtin_cpu_supports("avx2")) return SumPlainAvx2;
#endif
    return SumPlainBaseline;
}

}  // namespace sparsegrid

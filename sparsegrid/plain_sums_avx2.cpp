// The AVX2 build of the fast sums; chosen at run time, so nothing else in
// the library may depend on these instructions.
#if defined(__GNUC__) && defined(__x86_64__)
#include <cstring>
#include <immintrin.h>

// Only after every system header: inline code of those must stay baseline.
#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2,fma"))), apply_to = function)
#else
#pragma GCC target("avx2,fma")
#endif

#include "sparsegrid/plain_sums_kernel.h"

namespace sparsegrid {

namespace {
// The sums feed only the weights, where one rounding fewer is welcome.
struct Fused {
    static SPARSEGRID_INLINE Lanes MulAdd(const Lanes& a, const Lanes& b, const Lanes& c) {
        return _mm256_fmadd_pd(a, b, c);
    }
};
}  // namespace

void PlainSumsAvx2(const PlainColumns& c, const double* x, std::size_t nodes, double plateau, double radius2,
                   bool maskRange, PlainSums* out) {
    Dispatch<Fused>(c, x, nodes, plateau, radius2, maskRange, out);
}

}  // namespace sparsegrid

#ifdef __clang__
#pragma clang attribute pop
#endif
#endif

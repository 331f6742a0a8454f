// The AVX-512 build of the fast sums, eight lanes to a vector; chosen at run
// time, so nothing else in the library may depend on these instructions.
#include "sparsegrid/kernels/avx2_build.h"

#ifdef SPARSEGRID_AVX2_BUILD
#include <cstring>
#include <immintrin.h>

#include "sparsegrid/kernels/plain_sums.h"

#include "sparsegrid/kernels/avx512_target_begin.h"

#define SPARSEGRID_PLAIN_LANES 8
#include "sparsegrid/kernels/plain_sums_kernel.h"

namespace sparsegrid {

namespace {
// As in the AVX2 build: the sums feed only the weights.
struct Fused {
    static SPARSEGRID_INLINE Lanes MulAdd(const Lanes& a, const Lanes& b, const Lanes& c) {
        return _mm512_fmadd_pd(a, b, c);
    }
};
}  // namespace

void PlainSumsAvx512(const PlainColumns& c, const double* x, std::size_t nodes, double plateau, double radius2,
                     bool maskRange, PlainSums* out) {
    Dispatch<Fused>(c, x, nodes, plateau, radius2, maskRange, out);
}

}  // namespace sparsegrid

#include "sparsegrid/kernels/avx512_target_end.h"
#endif

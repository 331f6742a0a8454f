// The AVX2 build of the fast sums; chosen at run time, so nothing else in
// the library may depend on these instructions.
#include "sparsegrid/kernels/avx2_build.h"

#ifdef SPARSEGRID_AVX2_BUILD
#include <cstring>
#include <immintrin.h>

#include "sparsegrid/kernels/plain_sums.h"

#include "sparsegrid/kernels/avx2_target_begin.h"

#include "sparsegrid/kernels/plain_sums_kernel.h"

namespace sparsegrid {

namespace {
// Four lanes. The sums feed only the weights, where one rounding fewer is welcome.
struct Avx2 : VectorsOf<4> {
    static SPARSEGRID_INLINE Lanes MulAdd(const Lanes& a, const Lanes& b, const Lanes& c) {
        return _mm256_fmadd_pd(a, b, c);
    }
};
}  // namespace

const PlainSumsFunction PlainSumsAvx2 = Dispatch<Avx2>;

}  // namespace sparsegrid

#include "sparsegrid/kernels/avx2_target_end.h"
#endif

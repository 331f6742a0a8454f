// The AVX-512 build of the fast sums; chosen at run time, so nothing else in
// the library may depend on these instructions.
#include "sparsegrid/kernels/avx2_build.h"

#ifdef SPARSEGRID_AVX2_BUILD
#include <cstring>
#include <immintrin.h>

#include "sparsegrid/kernels/plain_sums.h"

#include "sparsegrid/kernels/avx512_target_begin.h"

#include "sparsegrid/kernels/plain_sums_kernel.h"

namespace sparsegrid {

namespace {
// Eight lanes, fused as in the AVX2 build.
struct Avx512 : VectorsOf<8> {
    static SPARSEGRID_INLINE Lanes MulAdd(const Lanes& a, const Lanes& b, const Lanes& c) {
        return _mm512_fmadd_pd(a, b, c);
    }
};
}  // namespace

const PlainSumsFunction PlainSumsAvx512 = Dispatch<Avx512>;

}  // namespace sparsegrid

#include "sparsegrid/kernels/avx512_target_end.h"
#endif

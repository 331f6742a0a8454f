#include "sparsegrid/kernels/plain_sums.h"

#include "sparsegrid/kernels/avx2_build.h"
#include "sparsegrid/kernels/plain_sums_kernel.h"

// The loop is the whole cost of a default run, hence its AVX2 and AVX-512 builds.

namespace sparsegrid {

namespace {
// Four lanes, each product rounded on its own: the processor may have no
// fused multiply-add.
struct Separate : VectorsOf<4> {
    static SPARSEGRID_INLINE Lanes MulAdd(const Lanes& a, const Lanes& b, const Lanes& c) { return a * b + c; }
};
}  // namespace

PlainSumsFunction ChoosePlainSums() {
#ifdef SPARSEGRID_AVX2_BUILD
    if (ProcessorRunsAvx512Builds()) return PlainSumsAvx512;
    if (ProcessorRunsAvx2Builds()) return PlainSumsAvx2;
#endif
    return Dispatch<Separate>;
}

}  // namespace sparsegrid

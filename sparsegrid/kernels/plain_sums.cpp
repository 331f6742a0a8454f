#include "sparsegrid/kernels/plain_sums.h"

#include "sparsegrid/kernels/avx2_build.h"
#include "sparsegrid/kernels/plain_sums_kernel.h"

// The loop is the whole cost of a default run, hence its AVX2 and AVX-512 builds.

namespace sparsegrid {

namespace {
struct Separate {
    static SPARSEGRID_INLINE Lanes MulAdd(const Lanes& a, const Lanes& b, const Lanes& c) { return a * b + c; }
};

void SumsBaseline(const PlainColumns& c, const double* x, std::size_t nodes, double plateau, double radius2,
                  bool maskRange, PlainSums* out) {
    Dispatch<Separate>(c, x, nodes, plateau, radius2, maskRange, out);
}
}  // namespace

PlainSumsFunction ChoosePlainSums() {
#ifdef SPARSEGRID_AVX2_BUILD
    if (ProcessorRunsAvx512Builds()) return PlainSumsAvx512;
    if (ProcessorRunsAvx2Builds()) return PlainSumsAvx2;
#endif
    return SumsBaseline;
}

}  // namespace sparsegrid

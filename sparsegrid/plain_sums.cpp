#include "sparsegrid/plain_sums.h"

#include "sparsegrid/plain_sums_kernel.h"

// The loop is the whole cost of a default run; on x86-64 it is built twice,
// and the AVX2 build runs where the processor has AVX2 and fused multiply-adds.
#if defined(__GNUC__) && defined(__x86_64__)
#define SPARSEGRID_AVX2_BUILD 1
#endif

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
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) return PlainSumsAvx2;
#endif
    return SumsBaseline;
}

}  // namespace sparsegrid

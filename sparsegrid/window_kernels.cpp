/*
 * Builds the shared lane loops for vectors of two doubles and picks at run time between them and
 * the AVX2 build, which is asked for only where the processor supports it.
 */
#include "sparsegrid/window_kernels.h"

// Two lanes: what every x86-64 processor runs natively.
typedef double Lanes __attribute__((vector_size(16)));
typedef long long Mask __attribute__((vector_size(16)));

#include "sparsegrid/window_kernels_body.h"

#if defined(__GNUC__) && defined(__x86_64__)
#define SPARSEGRID_WINDOW_AVX2_BUILD 1
#endif

namespace sparsegrid {

const WindowKernels& BaselineWindowKernels() { return kKernels; }

const WindowKernels& ChooseWindowKernels() {
#ifdef SPARSEGRID_WINDOW_AVX2_BUILD
    if (__builtin_cpu_supports("avx2")) return Avx2WindowKernels();
#endif
    return kKernels;
}

}  // namespace sparsegrid

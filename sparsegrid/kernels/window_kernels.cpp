/*
 * Compiles the shared lane loops for two-lane vectors and picks between them and the AVX2 build at
 * run time.
 */
#include "sparsegrid/kernels/window_kernels.h"

#include "sparsegrid/kernels/avx2_build.h"

// Two lanes: what every x86-64 processor runs natively.
typedef double Lanes __attribute__((vector_size(16)));
typedef long long Mask __attribute__((vector_size(16)));

#include "sparsegrid/kernels/window_kernels_body.h"

namespace sparsegrid {

const WindowKernels& BaselineWindowKernels() {
    return kKernels;
}

const WindowKernels& ChooseWindowKernels() {
#ifdef SPARSEGRID_AVX2_BUILD
    if (ProcessorRunsAvx2Builds()) return Avx2WindowKernels();
#endif
    // Its step is 4 places, against 8 for AVX2, so round windows by the returned table's step.
    return kKernels;
}

}  // namespace sparsegrid

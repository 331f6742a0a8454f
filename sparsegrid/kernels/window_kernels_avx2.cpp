// The AVX2 build of the lane loops; chosen at run time, so nothing else in
// the library may depend on these instructions.
#include "sparsegrid/kernels/avx2_build.h"

#ifdef SPARSEGRID_AVX2_BUILD
#include <algorithm>
#include <cstring>
#include <limits>

#include "sparsegrid/bands/row_band.h"
#include "sparsegrid/kernels/window_kernels.h"

#include "sparsegrid/kernels/avx2_target_begin.h"

typedef double Lanes __attribute__((vector_size(32)));
typedef long long Mask __attribute__((vector_size(32)));

#include "sparsegrid/kernels/window_kernels_body.h"

namespace sparsegrid {

const WindowKernels& Avx2WindowKernels() {
    return kKernels;
}

}  // namespace sparsegrid

#include "sparsegrid/kernels/avx2_target_end.h"
#endif

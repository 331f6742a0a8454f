// The AVX2 build of the lane loops; chosen at run time, so nothing else in
// the library may depend on these instructions.
#if defined(__GNUC__) && defined(__x86_64__)
#include <algorithm>
#include <cstring>
#include <limits>

// Only after every system header: inline code of those must stay baseline.
#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC target("avx2")
#endif

typedef double Lanes __attribute__((vector_size(32)));
typedef long long Mask __attribute__((vector_size(32)));

#include "sparsegrid/window_kernels_body.h"

namespace sparsegrid {

const WindowKernels& Avx2WindowKernels() { return kKernels; }

}  // namespace sparsegrid

#ifdef __clang__
#pragma clang attribute pop
#endif
#endif

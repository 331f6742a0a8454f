// Ends the stretch opened by avx512_target_begin.h, as the AVX2 stretch ends.
// Deliberately without an include guard.
#include "sparsegrid/kernels/avx2_target_end.h"

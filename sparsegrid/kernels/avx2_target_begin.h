// Every function from here to avx2_target_end.h is built for AVX2 with fused
// multiply-adds. Include it only after every system header: their inline
// code must stay baseline. Deliberately without an include guard.
#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2,fma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,fma")
#endif

// Every function from here to avx512_target_end.h is built for AVX-512 (the
// foundation and the doubleword and quadword instructions) with fused
// multiply-adds. Include it only after every system header: their inline
// code must stay baseline. Deliberately without an include guard.
#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx512f,avx512dq,fma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512dq,fma")
#endif

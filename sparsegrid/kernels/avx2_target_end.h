// Ends the stretch opened by avx2_target_begin.h. Deliberately without an
// include guard.
#ifdef __clang__
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

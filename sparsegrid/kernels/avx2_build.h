#pragma once

// The gridder's vector loops are built twice on x86-64: for the baseline and,
// in files of their own (between avx2_target_begin.h and avx2_target_end.h),
// for AVX2 with fused multiply-adds. The AVX2 builds run only where the
// processor has both. The every-sample sums have a third build, for AVX-512
// (between avx512_target_begin.h and avx512_target_end.h), which runs only
// where the processor has the instructions that stretch names.
#if defined(__GNUC__) && defined(__x86_64__)
#define SPARSEGRID_AVX2_BUILD 1
#endif

namespace sparsegrid {

inline bool ProcessorRunsAvx2Builds() {
#ifdef SPARSEGRID_AVX2_BUILD
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

inline bool ProcessorRunsAvx512Builds() {
#ifdef SPARSEGRID_AVX2_BUILD
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

}  // namespace sparsegrid

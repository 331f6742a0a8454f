#pragma once

#include <cstddef>

namespace sparsegrid {

// The lane loops of WindowCandidates, built for the baseline processor and,
// where the compiler can target x86-64, for AVX2 (window_kernels_avx2.cpp);
// each build walks the lanes `step` at a time, so windows are rounded up to
// a whole number of steps.
struct WindowKernels {
    std::size_t step;
    // Sets d2s[j] to the raised squared distance of place j from the node
    // when at most `bound`, to -1 otherwise; the number kept and (through
    // `farthest`) the largest kept distance, 0 when none.
    std::size_t (*measure)(const double* xs, const double* dy2s, std::size_t lanes, double x, double plateau,
                           double bound, double* d2s, double& farthest);
    // Drops `drops` times the kept place at the largest distance (`farthest`
    // at first) stored last; the largest kept distance left.
    double (*dropLastRanked)(const double* orders, std::size_t lanes, std::size_t drops, double farthest, double* d2s);
    // The largest squared distance, not raised, of a kept place from x.
    double (*farthestFrom)(const double* xs, const double* dy2s, const double* d2s, std::size_t lanes, double x);
    // The smallest kept distance, infinity when none is kept.
    double (*nearest)(const double* d2s, std::size_t lanes);
    // The inverse-square sums of the kept places; false when a kept distance
    // lies below `low` or `farthest` above `high`.
    bool (*inverseSquareSums)(const double* weights, const double* weightedValues, const double* d2s, std::size_t lanes,
                              double low, double high, double farthest, double& weight, double& value);
};

const WindowKernels& BaselineWindowKernels();
// Defined where the compiler can target x86-64; to be called only where the
// processor has AVX2.
const WindowKernels& Avx2WindowKernels();

// The build for this processor.
const WindowKernels& ChooseWindowKernels();

}  // namespace sparsegrid

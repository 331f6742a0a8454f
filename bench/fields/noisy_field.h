#pragma once

// The test fields of the contour benchmarks: a smooth surface of hills and
// pits with optional noise, and masks of round blobs without data. Shared so
// that every benchmark of a "noisy 1000 x 1000 grid" means the same grid.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace bench {

struct Field {
    int n = 0;
    std::vector<double> x;
    std::vector<double> z;
    std::vector<std::int32_t> valid;
    std::vector<double> levels;
};

// sin(x) cos(y) + 0.3 sin(3x + 1) sin(2y) over [0, 10]^2 on n x n nodes, plus
// Gaussian noise; 20 levels evenly spaced strictly inside the value range.
inline Field MakeField(int n, double noise) {
    Field f;
    f.n = n;
    for (int i = 0; i < n; ++i) f.x.push_back(10.0 * i / (n - 1));
    f.z.resize(static_cast<std::size_t>(n) * n);
    std::mt19937 rng(12345);
    std::normal_distribution<double> gauss(0.0, noise > 0 ? noise : 1.0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const double x = f.x[static_cast<std::size_t>(i)], y = f.x[static_cast<std::size_t>(j)];
            double v = std::sin(x) * std::cos(y) + 0.3 * std::sin(3 * x + 1) * std::sin(2 * y);
            if (noise > 0) v += gauss(rng);
            f.z[static_cast<std::size_t>(j) * n + i] = v;
        }
    const auto [lo, hi] = std::minmax_element(f.z.begin(), f.z.end());
    for (int k = 0; k < 20; ++k) f.levels.push_back(*lo + (*hi - *lo) * (k + 1) / 21.0);
    return f;
}

// Marks round blobs invalid until a quarter of the nodes are.
inline void MaskBlobs(Field& f) {
    f.valid.assign(f.z.size(), 1);
    std::mt19937 rng(777);
    std::uniform_int_distribution<int> at(0, f.n - 1);
    std::uniform_int_distribution<int> radius(f.n / 40, f.n / 12);
    std::size_t invalid = 0;
    while (invalid * 4 < f.z.size()) {
        const int cx = at(rng), cy = at(rng), r = radius(rng);
        for (int j = std::max(0, cy - r); j <= std::min(f.n - 1, cy + r); ++j)
            for (int i = std::max(0, cx - r); i <= std::min(f.n - 1, cx + r); ++i) {
                auto& flag = f.valid[static_cast<std::size_t>(j) * f.n + i];
                if (flag && (i - cx) * (i - cx) + (j - cy) * (j - cy) <= r * r) {
                    flag = 0;
                    ++invalid;
                }
            }
    }
}

}  // namespace bench

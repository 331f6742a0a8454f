#pragma once

#include <random>
#include <vector>

namespace sparsegrid::testing {

// Inputs for a run that takes long enough (rows of several milliseconds, half
// a second in all) for a host to act while it is under way: power 1.5 takes
// a root and a power per sample and node.
struct SlowJob {
    std::vector<double> x, y, z, grid;
    static constexpr int kRows = 50;
    static constexpr double kPower = 1.5;

    SlowJob() : x(4000), y(4000), z(4000), grid(kRows) {
        std::mt19937 random(3);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = unit(random);
            y[i] = unit(random);
            z[i] = 1.0 + unit(random);
        }
        for (int i = 0; i < kRows; ++i) grid[static_cast<std::size_t>(i)] = i / (kRows - 1.0);
    }
    int Samples() const { return static_cast<int>(x.size()); }
};

}  // namespace sparsegrid::testing

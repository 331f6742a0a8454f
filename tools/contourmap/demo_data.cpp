#include "tools/contourmap/demo_data.h"

#include <cmath>
#include <cstdint>

namespace contourmap {
namespace {

double Bump(double x, double y, double cx, double cy, double radius) {
    const double dx = x - cx, dy = y - cy;
    return std::exp(-(dx * dx + dy * dy) / (2.0 * radius * radius));
}

// A small generator of our own so the samples do not depend on the standard
// library's distributions, which differ between implementations.
class Sequence {
public:
    double Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;  // [0, 1)
    }

private:
    std::uint64_t state_ = 20261222;
};

}  // namespace

double DemoSurface(double x, double y) {
    const double ridge = y - 0.45 * x - 0.8;
    return 180.0 + 16.0 * x + 620.0 * Bump(x, y, 3.4, 5.6, 1.6) + 470.0 * Bump(x, y, 8.8, 2.9, 1.3) +
           190.0 * std::exp(-ridge * ridge / 0.9) - 230.0 * Bump(x, y, 8.3, 7.2, 0.9) +
           22.0 * std::sin(1.3 * x) * std::cos(1.1 * y);
}

Samples MakeDemoSamples() {
    // Jittered rows and columns: scattered, yet without large empty patches.
    const int columns = 40, rows = 30;
    Sequence random;
    Samples samples;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const double x = (c + random.Next()) * kDemoWidth / columns;
            const double y = (r + random.Next()) * kDemoHeight / rows;
            samples.x.push_back(x);
            samples.y.push_back(y);
            samples.value.push_back(std::round(DemoSurface(x, y) * 10.0) / 10.0);
        }
    }
    return samples;
}

}  // namespace contourmap

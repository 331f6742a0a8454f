#pragma once

#include "tools/contourmap/grid_data.h"

namespace contourmap {

// The built-in example: a terrain-like surface over 12 km by 9 km (heights in
// metres: two hills, a ridge, a basin, a gentle roll) and a fixed set of
// scattered samples of it, the same on every run and every machine.
constexpr double kDemoWidth = 12.0;
constexpr double kDemoHeight = 9.0;
constexpr int kDemoSampleCount = 1200;

double DemoSurface(double x, double y);
Samples MakeDemoSamples();

}  // namespace contourmap

#pragma once

namespace sparsegrid {

// The parameters a run reads, with their initial values.
struct Settings {
    int nearestPoints = 10;
    double power = 2.0;
    double plateau = 0.0;
    double searchRadius = 1.0;
    double tolerance = 0.0;
    double missingValue = -1.0;
};

}  // namespace sparsegrid

#pragma once

namespace sparsegrid {

// One scattered sample as the host gave it; the position in the stored list
// decides ties between equally distant samples.
struct Sample {
    double x;
    double y;
    double value;
    double weight;
};

}  // namespace sparsegrid

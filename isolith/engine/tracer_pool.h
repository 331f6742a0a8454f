#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "isolith/engine/grid.h"
#include "isolith/engine/tracer.h"

namespace isolith {

// Tracers kept between calculations over the same grid, so that their arrays
// are made, and their pages touched, once rather than in every calculation.
// Take and Give may be called from any thread at once; Clear only while no
// calculation runs.
class TracerPool {
public:
    // A tracer prepared for the grid: a kept one when one was prepared for
    // a grid of its size, else a new one; null when the storage cannot be
    // had.
    std::unique_ptr<Tracer> Take(const GridModel& grid);
    // Keeps a tracer whose last level was walked whole (every slot empty).
    void Give(std::unique_ptr<Tracer> tracer);
    void Clear();

private:
    std::mutex lock;
    std::vector<std::unique_ptr<Tracer>> kept;  // guarded by lock
};

}  // namespace isolith

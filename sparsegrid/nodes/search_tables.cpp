/*
 * Builds a run's shared search structures, sorting the samples by y only when nodes take fewer
 * than all.
 */
#include "sparsegrid/nodes/search_tables.h"

#include <algorithm>
#include <cmath>

namespace sparsegrid {

SearchTables::SearchTables(const std::vector<Sample>& samples, const Settings& settings, int threads)
    : samples_(samples), nearestPoints_(std::max(1, settings.nearestPoints)), buckets_(samples) {
    // With k = 5 and 5 samples this returns, leaving byY_ null.
    if (EverySample()) return;
    bool finite = true;
    for (const Sample& s : samples) finite = finite && std::isfinite(s.x) && std::isfinite(s.y);
    if (finite) byY_ = std::make_unique<SamplesByY>(samples, threads);
}

}  // namespace sparsegrid

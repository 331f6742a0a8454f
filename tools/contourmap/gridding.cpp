#include "tools/contourmap/gridding.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

#include "sparsegrid.h"
#include "tools/contourmap/cancel_signal.h"
#include "tools/contourmap/library_call.h"
#include "tools/contourmap/progress_bar.h"

namespace contourmap {
namespace {

// Enough neighbours for a smooth surface without flattening every hill into
// the mean of the whole data set.
constexpr int kDefaultNearest = 12;

// The library keeps one gridder object; this one is ours for the run.
class GridderObject {
public:
    GridderObject() { RequireSparsegrid(InvDstCreate(), "InvDstCreate"); }
    ~GridderObject() { InvDstDelete(); }
    GridderObject(const GridderObject&) = delete;
    GridderObject& operator=(const GridderObject&) = delete;
};

// The gridder's own default radius is the diagonal of the samples' extent:
// nothing at all for a single sample, too short for nodes of a larger
// --extent. The diagonal of both extents together reaches every node.
double CoveringRadius(const Samples& samples, const Grid& grid) {
    auto [xMin, xMax] = std::minmax_element(samples.x.begin(), samples.x.end());
    auto [yMin, yMax] = std::minmax_element(samples.y.begin(), samples.y.end());
    const double x0 = std::min(*xMin, grid.x.front()), x1 = std::max(*xMax, grid.x.back());
    const double y0 = std::min(*yMin, grid.y.front()), y1 = std::max(*yMax, grid.y.back());
    return std::hypot(x1 - x0, y1 - y0);
}

void Configure(const Samples& samples, const GridOptions& options, const Grid& grid) {
    const int n = static_cast<int>(samples.size());
    if (samples.weight.empty())
        RequireSparsegrid(InvDstSetData(n, samples.x.data(), samples.y.data(), samples.value.data()), "InvDstSetData");
    else
        RequireSparsegrid(InvDstSetDataWithWeights(n, samples.x.data(), samples.y.data(), samples.value.data(),
                                                   samples.weight.data()),
                          "InvDstSetDataWithWeights");
    RequireSparsegrid(InvDstSetGrid(grid.nx, grid.x.data(), grid.ny, grid.y.data()), "InvDstSetGrid");
    // Nearest count and radius only hold when set after the data, the
    // tolerance only after the grid.
    RequireSparsegrid(InvDstSetNearestPoints(std::min(n, options.nearest.value_or(kDefaultNearest))),
                      "InvDstSetNearestPoints");
    InvDstSetSearchRadius(options.radius.value_or(CoveringRadius(samples, grid)));
    if (options.tolerance) InvDstSetTolerance(*options.tolerance);
    if (options.power) InvDstSetPower(*options.power);
}

}  // namespace

GridOutcome GridSamples(const Samples& samples, const GridOptions& options, Grid& grid, bool showProgress) {
    GridderObject gridder;
    Configure(samples, options, grid);
    const std::size_t nodes = static_cast<std::size_t>(grid.nx) * grid.ny;
    {
        ProgressBar bar(showProgress);
        RequireSparsegrid(InvDstCalculateInThread(), "InvDstCalculateInThread");
        bool cancelled = false;
        while (InvDstIsFinish() == 0) {
            if (!cancelled && CancelSignal::Requested()) {
                InvDstCancel();
                cancelled = true;
            }
            bar.Update(InvDstGetCurrentProgress());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (cancelled || CancelSignal::Requested()) return GridOutcome::kCancelled;
    }
    grid.z.assign(nodes, 0.0);
    std::vector<int> counts(nodes, 0);
    const int expected = static_cast<int>(nodes);
    if (InvDstGetValues(grid.z.data()) != expected) throw RunError("sparsegrid: InvDstGetValues failed");
    if (InvDstGetNumbers(counts.data()) != expected) throw RunError("sparsegrid: InvDstGetNumbers failed");
    // A node holds data when samples reached it and their weighted sum stayed
    // a number (values near the limit of a double can overflow it).
    grid.valid.resize(nodes);
    std::size_t overflowed = 0;
    for (std::size_t k = 0; k < nodes; ++k) {
        const bool finite = std::isfinite(grid.z[k]);
        overflowed += counts[k] > 0 && !finite;
        grid.valid[k] = counts[k] > 0 && finite ? 1 : 0;
    }
    if (overflowed > 0)
        std::cerr << "contourmap: note: " << overflowed
                  << " grid nodes overflowed (sample values too large) and stay blank\n";
    const auto reached =
        static_cast<std::size_t>(std::count_if(counts.begin(), counts.end(), [](int count) { return count > 0; }));
    if (reached == 0) throw InputError("no grid node lies within --radius of a sample; try a larger radius");
    if (reached < nodes / 2)
        std::cerr << "contourmap: note: only " << reached << " of " << nodes
                  << " grid nodes lie within --radius of a sample; the others stay blank\n";
    return GridOutcome::kDone;
}

}  // namespace contourmap

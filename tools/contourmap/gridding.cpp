#include "tools/contourmap/gridding.h"

#include <algorithm>
#include <chrono>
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
    if (options.radius) InvDstSetSearchRadius(*options.radius);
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
    grid.valid.resize(nodes);
    std::transform(counts.begin(), counts.end(), grid.valid.begin(), [](int count) { return count > 0 ? 1 : 0; });
    if (std::none_of(grid.valid.begin(), grid.valid.end(), [](int v) { return v != 0; }))
        throw InputError("no grid node lies within --radius of a sample; try a larger radius");
    return GridOutcome::kDone;
}

}  // namespace contourmap

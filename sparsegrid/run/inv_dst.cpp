/*
 * Keeps the gridder's inputs, settings and results between calls and hands each run to a worker
 * thread. Calls that would touch what a run reads or writes ask RunUnderWay first and refuse while
 * it holds. Loading samples or a grid also overwrites some settings, so a caller's own radius, k
 * or tolerance must be set afterwards. Results stay readable until the next grid or run replaces
 * them.
 */
#include "sparsegrid/run/inv_dst.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <utility>

namespace sparsegrid {

namespace {
// The first value replaces both bounds, so their starting zeros never count: 5 then 7 gives 5 to
// 7, not 0 to 7.
void Widen(double v, bool first, double& lo, double& hi) {
    lo = first ? v : std::min(lo, v);
    hi = first ? v : std::max(hi, v);
}

// Needs at least one coordinate; a single one gives 0. fmin passes over a NaN difference, so such
// a gap leaves the minimum as it was.
double SmallestSpacing(const std::vector<double>& v, double smallest) {
    smallest = std::fmin(smallest, std::fabs(v.back() - v.front()));
    for (std::size_t i = 1; i < v.size(); ++i) smallest = std::fmin(smallest, std::fabs(v[i] - v[i - 1]));
    return smallest;
}
}  // namespace

// Cancelling first lets the join wait for the rows in progress instead of the whole grid.
GInvDst::~GInvDst() {
    words_.Cancel();
    if (worker_.joinable()) worker_.join();
}

// A worker stays joinable after its run ends, until the next start joins it, so the finished flag
// has to be tested as well.
bool GInvDst::RunUnderWay() const {
    return worker_.joinable() && Finished() == 0;
}

int GInvDst::SetData(int n, const double* x, const double* y, const double* values, const double* weights) {
    if (RunUnderWay() || n < 1 || !x || !y || !values) return -1;
    samples_.clear();
    try {
        samples_.resize(static_cast<std::size_t>(n));
    } catch (const std::exception&) {
        // The earlier samples are already gone here, while k and the radius keep their old values.
        samples_ = std::vector<Sample>();
        return -1;
    }
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool seenX = false, seenY = false;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] = {x[i], y[i], values[i], weights ? weights[i] : 1.0};
        // The extent is taken over the coordinates that are numbers.
        if (!std::isnan(x[i])) {
            Widen(x[i], !seenX, xMin, xMax);
            seenX = true;
        }
        if (!std::isnan(y[i])) {
            Widen(y[i], !seenY, yMin, yMax);
            seenY = true;
        }
    }
    settings_.nearestPoints = n;
    double w = xMax - xMin, h = yMax - yMin;
    // An extent of 3 by 4 gives a radius of 5; an axis without any numeric coordinate adds 0.
    settings_.searchRadius = std::sqrt(w * w + h * h);
    return n;
}

int GInvDst::SetDataWithWeights(int n, const double* x, const double* y, const double* values, const double* weights) {
    return weights ? SetData(n, x, y, values, weights) : -1;
}

int GInvDst::SetGrid(int nx, const double* x, int ny, const double* y) {
    if (RunUnderWay() || nx < 1 || ny < 1 || !x || !y) return -1;
    // The node count is returned as an int, so a larger grid is refused.
    if (static_cast<long long>(nx) * ny > INT_MAX) return -1;
    values_.reset();
    counts_.reset();
    // Old flags are dropped because they are indexed by the previous grid's row length.
    validity_ = std::vector<int>();
    try {
        columnXs_.assign(x, x + nx);
        rowYs_.assign(y, y + ny);
    } catch (const std::exception&) {
        columnXs_ = std::vector<double>();
        rowYs_ = std::vector<double>();
        return -1;
    }
    // Columns 0, 10, 20 and rows 0, 5 have a smallest spacing of 5, so the tolerance becomes 0.5.
    settings_.tolerance = 0.1 * SmallestSpacing(rowYs_, SmallestSpacing(columnXs_, HUGE_VAL));
    return nx * ny;
}

int GInvDst::SetGridEx(int nx, const double* x, int ny, const double* y, const int* validity) {
    int nodes = SetGrid(nx, x, ny, y);
    if (nodes < 0 || !validity) return nodes;
    try {
        validity_.assign(validity, validity + nodes);
    } catch (const std::exception&) {
        validity_ = std::vector<int>();
    }
    return nodes;
}

int GInvDst::SetNearestPoints(int k) {
    if (RunUnderWay()) return -1;
    return std::exchange(settings_.nearestPoints, k);
}

double GInvDst::SetPower(double power) {
    if (RunUnderWay()) return 0.0;
    // Powers too small to weigh anything are ignored, and so is one that is not a number.
    if (!(power >= 1e-30)) return settings_.power;
    return std::exchange(settings_.power, power);
}

double GInvDst::SetSearchRadius(double radius) {
    return RunUnderWay() ? 0.0 : std::exchange(settings_.searchRadius, radius);
}

double GInvDst::SetTolerance(double tolerance) {
    return RunUnderWay() ? 0.0 : std::exchange(settings_.tolerance, tolerance);
}

double GInvDst::SetPlateau(double plateau) {
    return RunUnderWay() ? 0.0 : std::exchange(settings_.plateau, plateau);
}

double GInvDst::SetMissingValue(double missing) {
    return RunUnderWay() ? 0.0 : std::exchange(settings_.missingValue, missing);
}

int GInvDst::GetValues(double* out) const {
    // A null buffer is accepted only when there is nothing to copy.
    if (RunUnderWay() || !values_ || (!out && !values_->empty())) return -1;
    std::copy(values_->begin(), values_->end(), out);
    return static_cast<int>(values_->size());
}

int GInvDst::GetNumbers(int* out) const {
    if (RunUnderWay() || !counts_ || (!out && !counts_->empty())) return -1;
    std::copy(counts_->begin(), counts_->end(), out);
    return static_cast<int>(counts_->size());
}

int GInvDst::CalculateInThread() {
    if (RunUnderWay()) return -1;
    // The previous worker has stored its finished flag and is returning.
    if (worker_.joinable()) worker_.join();
    // Comes before the worker exists, so it cannot undo the finish of a very short run.
    words_.Start();
    try {
        worker_ = WorkerThread([this] { Run(); });
    } catch (const std::exception&) {
        // Without this, a host polling for the finished flag would wait on a run that never began.
        words_.Finish();
        return -1;
    }
    return 0;
}

}  // namespace sparsegrid

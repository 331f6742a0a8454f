/*
 * Offers the level and tick calculations to a host through a C interface, and holds the error text
 * that the other exports share. Each calculation runs inside Guarded, which turns an exception
 * into -1 and keeps its message for IsolithMapLastError. Host arrays are checked and copied into
 * vectors before the core sees them, and lists go back through CopyOut.
 */
#include <cmath>
#include <vector>

#include "isolith_map.h"
#include "mapcore/exports/export_frame.h"
#include "mapcore/levels.h"

using namespace mapcore;

namespace {

// A count or list from the host is bounded before anything is sized by it.
void RequireCount(int count, int lowest, const char* what) {
    if (count < lowest || count > kMaxLevels)
        throw MapError(std::string(what) + " must lie from " + std::to_string(lowest) + " to " +
                       std::to_string(kMaxLevels));
}

// A null pointer is accepted with a count of 0 and gives an empty list. The count is checked
// first, since it sizes the copy.
std::vector<double> FiniteValues(const double* values, int count, const char* what) {
    RequireCount(count, 0, what);
    if (count > 0 && !values) throw MapError(std::string(what) + ": no values given");
    std::vector<double> out(values, values + count);
    for (double v : out)
        if (!std::isfinite(v)) throw MapError(std::string(what) + ": every value must be finite");
    return out;
}

}  // namespace

// Each thread has its own message, so a failure on one thread does not overwrite another's.
// Success does not clear it, so it means something only after a failed call.
std::string& mapcore::LastError() {
    thread_local std::string message;
    return message;
}

extern "C" {

// The pointer leads into the thread's own string and can go stale at that thread's next refusal,
// so a host that wants to keep the text must copy it.
ISOLITH_MAP_API const char* ISOLITH_CALL IsolithMapLastError(void) {
    return LastError().c_str();
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapRoundLevels(double minimum, double maximum, int count, double* levels,
                                                       int capacity) {
    return Guarded(-1, [&] {
        RequireCount(count, 1, "the level count");
        // The answer is the full count even when the array is null or too small, in which case
        // nothing is written. A host can therefore ask for the size first.
        return CopyOut(RoundLevels(minimum, maximum, count), levels, capacity);
    });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapIntervalLevels(double minimum, double maximum, double interval,
                                                          double offset, double* levels, int capacity) {
    return Guarded(-1, [&] {
        if (!std::isfinite(offset)) throw MapError("the offset must be finite");
        return CopyOut(IntervalLevels(minimum, maximum, interval, offset), levels, capacity);
    });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapListLevels(const double* given, int count, double* levels, int capacity) {
    return Guarded(
        -1, [&] { return CopyOut(ListLevels(FiniteValues(given, count, "a list of levels")), levels, capacity); });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapDecimals(const double* values, int count) {
    return Guarded(-1, [&] { return DecimalsFor(FiniteValues(values, count, "the values")); });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapLevelDecimals(const double* levels, int count) {
    return Guarded(-1, [&] { return LevelDecimals(FiniteValues(levels, count, "the levels")); });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapLevelsAreEven(const double* levels, int count) {
    // 1 and 0 are the two answers, and -1 remains for a failure.
    return Guarded(-1, [&] { return LevelsAreEven(FiniteValues(levels, count, "the levels")) ? 1 : 0; });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapRoundTicks(double low, double high, int count, double* first, double* step,
                                                      int* intervals, int* decimals) {
    return Guarded(-1, [&] {
        // Testing the difference catches NaN and infinite ends, and also finite ends whose span
        // overflows, such as -1e308 to 1e308. Equal ends pass.
        if (!std::isfinite(high - low) || !(low <= high)) throw MapError("the tick span must be finite, low to high");
        RequireCount(count, 1, "the tick count");
        const TickPlan plan = RoundTicks(low, high, count);
        // Results are written only once the plan exists, so a refusal leaves the host's variables
        // untouched. Null outputs are skipped.
        if (first) *first = plan.first;
        if (step) *step = plan.step;
        if (intervals) *intervals = plan.intervals;
        if (decimals) *decimals = plan.decimals;
        return 0;
    });
}

}  // extern "C"

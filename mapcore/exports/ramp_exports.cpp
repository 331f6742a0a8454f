/*
 * Lets a host list the built-in ramps by index and sample one by name. The lookups do without
 * Guarded and report a bad index through null or -1, whereas sampling can throw and so runs inside
 * it.
 */
#include <string>

#include "isolith_map.h"
#include "mapcore/color_ramp.h"
#include "mapcore/exports/export_frame.h"
#include "mapcore/levels.h"

using namespace mapcore;

namespace {

// The index follows the table's order, and one outside it gives null rather than an exception.
const ColorRamp* RampAt(int index) {
    const auto& ramps = BuiltInRamps();
    return index >= 0 && index < static_cast<int>(ramps.size()) ? &ramps[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

extern "C" {

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapRampCount(void) {
    return static_cast<int>(BuiltInRamps().size());
}

// The text belongs to the static table, so it stays valid and the host must not free it.
ISOLITH_MAP_API const char* ISOLITH_CALL IsolithMapRampName(int index) {
    const ColorRamp* ramp = RampAt(index);
    return ramp ? ramp->name : nullptr;
}

ISOLITH_MAP_API const char* ISOLITH_CALL IsolithMapRampDescription(int index) {
    const ColorRamp* ramp = RampAt(index);
    return ramp ? ramp->description : nullptr;
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapRampTakesCenter(int index) {
    const ColorRamp* ramp = RampAt(index);
    return ramp ? (TakesCentre(*ramp) ? 1 : 0) : -1;
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapRampColors(const char* name, int count, IsolithColor* colors) {
    return Guarded(-1, [&] {
        const ColorRamp* ramp = name ? FindRamp(name) : nullptr;
        if (!ramp) throw MapError(std::string("unknown ramp '") + (name ? name : "") + "'");
        // A colour per band: a map has at most one more band than levels.
        if (count < 1 || count > kMaxLevels + 1 || !colors)
            throw MapError("a ramp gives 1 to " + std::to_string(kMaxLevels + 1) + " colours");
        // The sample holds exactly count colours and count is also the capacity, so the copy
        // always fits.
        return CopyOut(SampleRamp(*ramp, count), colors, count);
    });
}

}  // extern "C"

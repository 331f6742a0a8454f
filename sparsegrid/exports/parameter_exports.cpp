/*
 * Sets and reads the gridder's parameters through WithGridder. Setters call a method of their own
 * on the object and return its result, while getters read a field of GetSettings. The fallback
 * follows the return type: -1 for the int pair, 0.0 for the doubles.
 */
#include "sparsegrid/exports/export_frame.h"

using namespace sparsegrid;

SPARSEGRID_API int SPARSEGRID_CALL InvDstSetNearestPoints(int k) {
    return WithGridder(-1, [&](GInvDst& g) { return g.SetNearestPoints(k); });
}

SPARSEGRID_API double SPARSEGRID_CALL InvDstSetPower(double power) {
    return WithGridder(0.0, [&](GInvDst& g) { return g.SetPower(power); });
}

SPARSEGRID_API double SPARSEGRID_CALL InvDstSetSearchRadius(double radius) {
    return WithGridder(0.0, [&](GInvDst& g) { return g.SetSearchRadius(radius); });
}

SPARSEGRID_API double SPARSEGRID_CALL InvDstSetTolerance(double tolerance) {
    return WithGridder(0.0, [&](GInvDst& g) { return g.SetTolerance(tolerance); });
}

SPARSEGRID_API double SPARSEGRID_CALL InvDstSetPlateauRadius(double plateau) {
    return WithGridder(0.0, [&](GInvDst& g) { return g.SetPlateau(plateau); });
}

SPARSEGRID_API double SPARSEGRID_CALL InvDstSetMissingValue(double missing) {
    return WithGridder(0.0, [&](GInvDst& g) { return g.SetMissingValue(missing); });
}

// Reading a setting goes through WithGridder too, so unlike the polls it takes the library's lock.
SPARSEGRID_API int SPARSEGRID_CALL InvDstGetNearestPoints(void) {
    return WithGridder(-1, [](GInvDst& g) { return g.GetSettings().nearestPoints; });
}

SPARSEGRID_API double SPARSEGRID_CALL InvDstGetPower(void) {
    return WithGridder(0.0, [](GInvDst& g) { return g.GetSettings().power; });
}

// A stored radius of 0.0 would look the same as the fallback.
SPARSEGRID_API double SPARSEGRID_CALL InvDstGetSearchRadius(void) {
    return WithGridder(0.0, [](GInvDst& g) { return g.GetSettings().searchRadius; });
}

SPARSEGRID_API double SPARSEGRID_CALL InvDstGetTolerance(void) {
    return WithGridder(0.0, [](GInvDst& g) { return g.GetSettings().tolerance; });
}

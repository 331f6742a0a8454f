/*
 * Forwards the sample, grid and result arrays to the gridder object, each through a lambda run by
 * WithGridder, with -1 as the fallback result. The lambdas capture the arguments by reference, so
 * they must run before the export returns.
 */
#include "sparsegrid/exports/export_frame.h"

using namespace sparsegrid;

SPARSEGRID_API int SPARSEGRID_CALL InvDstSetData(int n, const double* x, const double* y, const double* values) {
    return WithGridder(-1, [&](GInvDst& g) { return g.SetData(n, x, y, values); });
}

SPARSEGRID_API int SPARSEGRID_CALL InvDstSetDataWithWeights(int n, const double* x, const double* y,
                                                            const double* values, const double* weights) {
    return WithGridder(-1, [&](GInvDst& g) { return g.SetDataWithWeights(n, x, y, values, weights); });
}

SPARSEGRID_API int SPARSEGRID_CALL InvDstSetGrid(int nx, const double* x, int ny, const double* y) {
    return WithGridder(-1, [&](GInvDst& g) { return g.SetGrid(nx, x, ny, y); });
}

// The validity array goes to a method of its own; InvDstSetGrid passes none.
SPARSEGRID_API int SPARSEGRID_CALL InvDstSetGridEx(int nx, const double* x, int ny, const double* y,
                                                   const int* validity) {
    return WithGridder(-1, [&](GInvDst& g) { return g.SetGridEx(nx, x, ny, y, validity); });
}

// No length is passed, so the caller must size the array for all that GetValues writes.
SPARSEGRID_API int SPARSEGRID_CALL InvDstGetValues(double* values) {
    return WithGridder(-1, [&](GInvDst& g) { return g.GetValues(values); });
}

SPARSEGRID_API int SPARSEGRID_CALL InvDstGetNumbers(int* counts) {
    return WithGridder(-1, [&](GInvDst& g) { return g.GetNumbers(counts); });
}

/*
 * Answers each export with a constant, reading no argument and keeping no state. Calls that return
 * int for an action or a count give -1, the double ones 0.0, and the three polls give the answers
 * of an idle library. The files under exports define the same functions, so a binary links one set
 * or the other.
 */
#include "sparsegrid.h"

// Not built yet: every export gives its answer for a missing gridder object.

SPARSEGRID_API int SPARSEGRID_CALL InvDstCreate(void) { return -1; }

SPARSEGRID_API int SPARSEGRID_CALL InvDstDelete(void) { return -1; }

SPARSEGRID_API int SPARSEGRID_CALL InvDstSetData(int, const double*, const double*, const double*) { return -1; }

SPARSEGRID_API int SPARSEGRID_CALL InvDstSetDataWithWeights(int, const double*, const double*, const double*, const double*) { return -1; }

SPARSEGRID_API int SPARSEGRID_CALL InvDstSetGrid(int, const double*, int, const double*) { return -1; }

SPARSEGRID_API int SPARSEGRID_CALL InvDstSetGridEx(int, const double*, int, const double*, const int*) { return -1; }

SPARSEGRID_API int SPARSEGRID_CALL InvDstSetNearestPoints(int) { return -1; }

// The double calls use 0.0 rather than -1, the same fallback the parameter exports pass to
// WithGridder.
SPARSEGRID_API double SPARSEGRID_CALL InvDstSetPower(double) { return 0.0; }

SPARSEGRID_API double SPARSEGRID_CALL InvDstSetSearchRadius(double) { return 0.0; }

SPARSEGRID_API double SPARSEGRID_CALL InvDstSetTolerance(double) { return 0.0; }

SPARSEGRID_API double SPARSEGRID_CALL InvDstSetPlateauRadius(double) { return 0.0; }

SPARSEGRID_API double SPARSEGRID_CALL InvDstSetMissingValue(double) { return 0.0; }

SPARSEGRID_API int SPARSEGRID_CALL InvDstGetNearestPoints(void) { return -1; }

SPARSEGRID_API double SPARSEGRID_CALL InvDstGetPower(void) { return 0.0; }

SPARSEGRID_API double SPARSEGRID_CALL InvDstGetSearchRadius(void) { return 0.0; }

SPARSEGRID_API double SPARSEGRID_CALL InvDstGetTolerance(void) { return 0.0; }

SPARSEGRID_API int SPARSEGRID_CALL InvDstCalculateInThread(void) { return -1; }

SPARSEGRID_API int SPARSEGRID_CALL InvDstGetCurrentProgress(void) { return 0; }

// 1 lets a caller that waits for the finish leave its loop at once, though no run was started.
SPARSEGRID_API int SPARSEGRID_CALL InvDstIsFinish(void) { return 1; }

SPARSEGRID_API int SPARSEGRID_CALL InvDstCancel(void) { return 0; }

// The array stays unwritten, so the caller's buffer keeps what it held.
SPARSEGRID_API int SPARSEGRID_CALL InvDstGetValues(double*) { return -1; }

SPARSEGRID_API int SPARSEGRID_CALL InvDstGetNumbers(int*) { return -1; }

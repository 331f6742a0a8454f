#include "sparsegrid/exports/export_frame.h"

using namespace sparsegrid;

SPARSEGRID_API int SPARSEGRID_CALL InvDstCalculateInThread(void) {
    return WithGridder(-1, [](GInvDst& g) { return g.CalculateInThread(); });
}

// The polls take the light lock only: they answer during any other call.
SPARSEGRID_API int SPARSEGRID_CALL InvDstGetCurrentProgress(void) {
    return WithRunWords(0, [](RunWords& w) { return w.Progress(); });
}

SPARSEGRID_API int SPARSEGRID_CALL InvDstIsFinish(void) {
    return WithRunWords(1, [](RunWords& w) { return w.Finished(); });
}

SPARSEGRID_API int SPARSEGRID_CALL InvDstCancel(void) {
    return WithRunWords(0, [](RunWords& w) { return w.Cancel(); });
}

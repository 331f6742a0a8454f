#include "sparsegrid/exports/export_frame.h"

using namespace sparsegrid;

SPARSEGRID_API int SPARSEGRID_CALL InvDstCalculateInThread(void) {
    return WithGridder(-1, [](GInvDst& g) { return g.CalculateInThread(); });
}

SPARSEGRID_API int SPARSEGRID_CALL InvDstGetCurrentProgress(void) {
    return WithGridder(0, [](GInvDst& g) { return g.Progress(); });
}

SPARSEGRID_API int SPARSEGRID_CALL InvDstIsFinish(void) {
    return WithGridder(1, [](GInvDst& g) { return g.Finished(); });
}

SPARSEGRID_API int SPARSEGRID_CALL InvDstCancel(void) {
    return WithGridder(0, [](GInvDst& g) { return g.Cancel(); });
}

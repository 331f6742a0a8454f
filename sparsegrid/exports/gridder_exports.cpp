/*
 * Creates and deletes the gridder object that the WithGridder exports work on.
 */
#include "sparsegrid/exports/export_frame.h"

using namespace sparsegrid;

SPARSEGRID_API int SPARSEGRID_CALL InvDstCreate(void) {
    return CreateGridder();
}

SPARSEGRID_API int SPARSEGRID_CALL InvDstDelete(void) {
    return DeleteGridder();
}

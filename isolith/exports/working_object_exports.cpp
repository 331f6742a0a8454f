#include "isolith/exports/export_frame.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL ContourCreate(void) {
    return CreateWorkingObject();
}

ISOLITH_API int ISOLITH_CALL ContourDelete(void) {
    return DeleteWorkingObject();
}

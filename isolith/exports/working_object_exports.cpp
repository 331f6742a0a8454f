/*
 * Creates and deletes the working object under the lock; WithObject would refuse creation.
 */
#include "isolith/exports/export_frame.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL ContourCreate(void) {
    return Serialised(-1, [] { return CreateWorkingObject(); });
}

ISOLITH_API int ISOLITH_CALL ContourDelete(void) {
    return Serialised(-1, [] { return DeleteWorkingObject(); });
}

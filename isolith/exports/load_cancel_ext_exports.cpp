#include "isolith/bitmap/load_cancel.h"
#include "isolith_ext.h"

// Outside the library's lock by design: a cancel that waited for it would
// wait for the very load it is meant to stop.
ISOLITH_API int ISOLITH_CALL IsolithCancelLoad(void) {
    isolith::ProcessLoadCancel().Request();
    return 0;
}

ISOLITH_API int ISOLITH_CALL IsolithClearCancelLoad(void) {
    isolith::ProcessLoadCancel().Clear();
    return 0;
}

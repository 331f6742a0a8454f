/*
 * Holds the process-wide cancel flag, which outlives each single load.
 */
#include "isolith/bitmap/load_cancel.h"

namespace isolith {

namespace {
LoadCancel processLoadCancel;
}  // namespace

LoadCancel& ProcessLoadCancel() noexcept {
    return processLoadCancel;
}

}  // namespace isolith

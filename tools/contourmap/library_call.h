#pragma once

#include <string>

#include "tools/contourmap/input_error.h"

namespace contourmap {

// sparsegrid answers -1 for a call it refused; the map cannot go on then.
inline int RequireSparsegrid(int result, const char* call) {
    if (result == -1) throw RunError(std::string("sparsegrid: ") + call + " failed");
    return result;
}

}  // namespace contourmap

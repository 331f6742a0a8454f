#pragma once

#include <string>

#include "tools/contourmap/input_error.h"

namespace contourmap {

// Both libraries answer -1 for a call they refused; the map cannot go on then.
inline int Require(int result, const char* library, const char* call) {
    if (result == -1) throw RunError(std::string(library) + ": " + call + " failed");
    return result;
}

inline int RequireIsolith(int result, const char* call) {
    return Require(result, "isolith", call);
}
inline int RequireSparsegrid(int result, const char* call) {
    return Require(result, "sparsegrid", call);
}

}  // namespace contourmap

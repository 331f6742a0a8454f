#pragma once

#include <string>

#include "mapcore/map_error.h"

namespace mapcore {

// isolith answers -1 for a call it refused; the map cannot go on then.
inline int RequireIsolith(int result, const char* call) {
    if (result == -1) throw MapError(std::string("isolith: ") + call + " failed");
    return result;
}

}  // namespace mapcore

#pragma once

#include "isolith_map.h"
#include "mapcore/vector_writer.h"

namespace mapcore {

// The C form's defaults are those of VectorFields; the strings are the
// library's own constants. Any thread.
void InitCVectorOptions(IsolithMapVectorOptions& options);

// A host's request: file with its options (null for the defaults; a null
// field name is the default one). Throws MapError without a file.
VectorRequest FromCVectorOptions(const char* file, const IsolithMapVectorOptions* options);

}  // namespace mapcore

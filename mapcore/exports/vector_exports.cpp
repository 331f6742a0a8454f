/*
 * Answers a host's questions about vector output before anything is written: which format a file
 * name or driver leads to, what the isoline file is called, and what the default options are.
 * Failures come back as -1 through Guarded.
 */
#include <string>

#include "isolith_map.h"
#include "mapcore/exports/export_frame.h"
#include "mapcore/vector_format.h"
#include "mapcore/vector_options.h"

using namespace mapcore;

namespace {

// Refuses null and empty names alike, and keeps a null pointer from reaching std::string.
std::string Required(const char* file) {
    if (!file || !*file) throw MapError("no file name given");
    return file;
}

}  // namespace

extern "C" {

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapVectorFormat(const char* file, const char* driver, char* name, int capacity,
                                                        int* oneLayerPerFile) {
    return Guarded(-1, [&] {
        // Null arguments are passed on as empty text, so a host may leave out either one.
        const VectorFormat format = FindVectorFormat(file ? file : "", driver ? driver : "");
        // The flag is set even when the name does not fit, so one call with a null name gives both
        // the flag and the length needed.
        if (oneLayerPerFile) *oneLayerPerFile = format.oneLayerPerFile ? 1 : 0;
        return CopyText(format.driver, name, capacity);
    });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapIsolineFileName(const char* file, char* name, int capacity) {
    return Guarded(-1, [&] { return CopyText(IsolineFileName(Required(file)), name, capacity); });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapVectorOptionsInit(IsolithMapVectorOptions* options, int size) {
    return Guarded(-1, [&] {
        if (!options || size != static_cast<int>(sizeof(IsolithMapVectorOptions)))
            throw MapError("the vector options are not of this library's version");
        InitCVectorOptions(*options);
        return 0;
    });
}

}  // extern "C"

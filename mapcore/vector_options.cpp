/*
 * Converts between the C form of the vector options and the VectorRequest that VectorWriter takes,
 * with VectorFields as the one source of default field names.
 */
#include "mapcore/vector_options.h"

#include "mapcore/map_error.h"

namespace mapcore {
namespace {

std::string TextOr(const char* text, const std::string& otherwise) {
    return text ? text : otherwise;
}

}  // namespace

void InitCVectorOptions(IsolithMapVectorOptions& options) {
    options.driver = nullptr;
    options.crs = nullptr;
    // Static because the C struct only borrows these strings: the pointers must stay valid after
    // the return.
    static const VectorFields defaults;
    options.elev = defaults.elev.c_str();
    options.elevMin = defaults.elevMin.c_str();
    options.elevMax = defaults.elevMax.c_str();
}

VectorRequest FromCVectorOptions(const char* file, const IsolithMapVectorOptions* options) {
    if (!file || !*file) throw MapError("a vector output needs a file name");
    VectorRequest request;
    request.file = file;
    if (!options) return request;
    request.driver = TextOr(options->driver, "");
    request.crs = TextOr(options->crs, "");
    // A null name keeps the default already in request.fields; an empty one passes through, for
    // CheckFieldNames to refuse.
    request.fields.elev = TextOr(options->elev, request.fields.elev);
    request.fields.elevMin = TextOr(options->elevMin, request.fields.elevMin);
    request.fields.elevMax = TextOr(options->elevMax, request.fields.elevMax);
    return request;
}

}  // namespace mapcore

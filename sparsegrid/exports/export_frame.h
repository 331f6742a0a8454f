#pragma once

#include "sparsegrid.h"
#include "sparsegrid/run/gridder_object.h"

namespace sparsegrid {

// Every export but InvDstCreate enters here: find the gridder object, run the
// body, and let no exception cross the boundary.
template <class Result, class Body>
Result WithGridder(Result failure, Body&& body) noexcept {
    GInvDst* gridder = Gridder();
    if (!gridder) return failure;
    try {
        return body(*gridder);
    } catch (...) {
        return failure;
    }
}

}  // namespace sparsegrid

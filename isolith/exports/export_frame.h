#pragma once

#include "isolith.h"
#include "isolith/engine/working_object.h"

namespace isolith {

// Every export enters through one of these: find the working object (and the
// sub-object it needs), run the body, and let no exception cross the boundary.
template <class Result, class Body>
Result WithObject(Result failure, Body&& body) noexcept {
    GContourPolygon* object = WorkingObject();
    if (!object) return failure;
    try {
        return body(*object);
    } catch (...) {
        return failure;
    }
}

}  // namespace isolith

#pragma once

#include "isolith.h"
#include "isolith/session/working_object.h"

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

// The same for exports that need one sub-object: failure when it is missing.
template <class Result, class Body>
Result WithCanvas(Result failure, Body&& body) noexcept {
    return WithObject(failure, [&](GContourPolygon& o) { return o.canvas ? body(*o.canvas) : failure; });
}

template <class Result, class Body>
Result WithAxisSet(Result failure, Body&& body) noexcept {
    return WithObject(failure, [&](GContourPolygon& o) { return o.axisSet ? body(*o.axisSet) : failure; });
}

template <class Result, class Body>
Result WithColorScale(Result failure, Body&& body) noexcept {
    return WithObject(failure, [&](GContourPolygon& o) { return o.colorScale ? body(*o.colorScale) : failure; });
}

template <class Result, class Body>
Result WithBitmap(Result failure, Body&& body) noexcept {
    return WithObject(failure, [&](GContourPolygon& o) { return o.bitmap ? body(*o.bitmap) : failure; });
}

}  // namespace isolith

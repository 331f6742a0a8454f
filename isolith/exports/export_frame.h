#pragma once

#include <mutex>

#include "isolith.h"
#include "isolith/session/working_object.h"

namespace isolith {

// The library's lock: every export holds it for its whole call, so that
// calls from several threads are serialised and each sees the working
// object as the call before it left it. Nothing inside an export may call
// another export.
std::mutex& CallLock() noexcept;

// Runs `body` with the library's lock held; `failure` when the lock cannot
// be taken or the body throws: no exception crosses the boundary.
template <class Result, class Body>
Result Serialised(Result failure, Body&& body) noexcept {
    try {
        std::lock_guard<std::mutex> hold(CallLock());
        return body();
    } catch (...) {
        return failure;
    }
}

// Every export but ContourCreate and ContourDelete enters through one of
// these: find the working object (and the sub-object it needs) and run the
// body, serialised.
template <class Result, class Body>
Result WithObject(Result failure, Body&& body) noexcept {
    return Serialised(failure, [&]() -> Result {
        GContourPolygon* object = WorkingObject();
        return object ? body(*object) : failure;
    });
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

/*
 * Keeps the single working object and its lifetime, and runs the calculation on it. The exports
 * create it, reach it through WorkingObject() and delete it, holding the library's lock each time
 * since nothing here locks.
 */
#include "isolith/session/working_object.h"

#include <new>

#include "isolith/axes/axis_set.h"
#include "isolith/bitmap/bitmap.h"
#include "isolith/canvas/canvas.h"
#include "isolith/colorscale/color_scale.h"
#include "isolith/engine/calculation.h"

namespace isolith {

namespace {
GContourPolygon* theWorkingObject = nullptr;
}

GContourPolygon::GContourPolygon() = default;

// Defined here because the unique_ptr members need the complete types of canvas, axes, colour
// scale and bitmap, which the header only declares.
GContourPolygon::~GContourPolygon() {
    results.DiscardLevels();
    results.DiscardContours();
    tracers.Clear();
    grid.Discard();
    ResetPicture();
}

void GContourPolygon::ResetPicture() {
    bitmap.reset();
    canvas.reset();
    axisSet.reset();
    colorScale.reset();
}

int GContourPolygon::CalculateContours(int count, const double* levels) {
    results.DiscardLevels();
    if (count < 1 || !levels) return -1;
    // The previous results go before the new ones are made, so that a large
    // grid holds one set at a time.
    results.DiscardContours();
    // The qualified name picks the engine's free function; unqualified, it would find this member.
    results = isolith::CalculateContours(grid, count, levels, baseColorId, tracers);
    return results.ContoursCount();
}

GContourPolygon* WorkingObject() noexcept {
    return theWorkingObject;
}

int CreateWorkingObject() noexcept {
    // A second create is refused, so the existing object and its grid are not lost.
    if (theWorkingObject) return -1;
    // With nothrow, a failed allocation of the object gives null and so -1, instead of an
    // exception that would end the process in a noexcept function.
    theWorkingObject = new (std::nothrow) GContourPolygon();
    return theWorkingObject ? 0 : -1;
}

int DeleteWorkingObject() noexcept {
    if (!theWorkingObject) return -1;
    delete theWorkingObject;
    // Cleared so that a later create is accepted and exports find no object instead of a dangling
    // one.
    theWorkingObject = nullptr;
    return 0;
}

}  // namespace isolith

#include "isolith/engine/working_object.h"

#include <new>

#include "isolith/axes/axis_set.h"
#include "isolith/bitmap/bitmap.h"
#include "isolith/canvas/canvas.h"
#include "isolith/colorscale/color_scale.h"

namespace isolith {

namespace {
GContourPolygon* theWorkingObject = nullptr;
}

GContourPolygon::GContourPolygon() = default;

GContourPolygon::~GContourPolygon() {
    DiscardLevels();
    // The lists point into the tree and the isolines, so they go first.
    DiscardResults();
    grid.Discard();
    bitmap.reset();
    canvas.reset();
    axisSet.reset();
    colorScale.reset();
    // nodeListB, then nodeListA, go with the members (both are empty).
}

void GContourPolygon::DiscardLevels() {
    levelValues.reset();
    levelCount = 0;
}

void GContourPolygon::DiscardResults() {
    if (contours) contours->Clear();
    contours.reset();
    if (polylines) polylines->Clear();
    polylines.reset();
    treeRoot.reset();
    isolines.reset();
}

GContourPolygon* WorkingObject() noexcept {
    return theWorkingObject;
}

int CreateWorkingObject() noexcept {
    if (theWorkingObject) return -1;
    theWorkingObject = new (std::nothrow) GContourPolygon();
    return theWorkingObject ? 0 : -1;
}

int DeleteWorkingObject() noexcept {
    if (!theWorkingObject) return -1;
    delete theWorkingObject;
    theWorkingObject = nullptr;
    return 0;
}

}  // namespace isolith

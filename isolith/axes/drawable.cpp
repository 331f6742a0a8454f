/*
 * Hands out an item's bounds as a copy, or widens the caller's rectangle by them edge by edge, so
 * repeated ExtendBounds calls gather the union of several items.
 */
#include "isolith/axes/drawable.h"

namespace isolith {

void G2D::GetBounds(double& xMin, double& yMin, double& xMax, double& yMax) const {
    xMin = bounds.xMin;
    yMin = bounds.yMin;
    xMax = bounds.xMax;
    yMax = bounds.yMax;
}

void G2D::ExtendBounds(double& xMin, double& yMin, double& xMax, double& yMax) const {
    if (xMin > bounds.xMin) xMin = bounds.xMin;
    if (yMin > bounds.yMin) yMin = bounds.yMin;
    if (xMax < bounds.xMax) xMax = bounds.xMax;
    if (yMax < bounds.yMax) yMax = bounds.yMax;
}

}  // namespace isolith

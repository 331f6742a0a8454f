/*
 * Hands the host's grid to the working object, with or without a validity mask, and reports the
 * value range held by the grid. Setting a grid does not calculate contours.
 */
#include "isolith/exports/export_frame.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL ContourSetGrid(int nx, int ny, const double* x, const double* y, const double* z) {
    return WithObject(-1, [&](GContourPolygon& o) { return o.SetGrid(nx, ny, x, y, z, nullptr); });
}

ISOLITH_API int ISOLITH_CALL ContourSetGridEx(int nx, int ny, const double* x, const double* y, const double* z,
                                              const int* valid) {
    // SetGrid takes a null mask from ContourSetGrid as a grid without one, so a null mask is
    // refused here and cannot pass for that case.
    return WithObject(-1, [&](GContourPolygon& o) { return valid ? o.SetGrid(nx, ny, x, y, z, valid) : -1; });
}

ISOLITH_API int ISOLITH_CALL ContourGridGetMinMax(double* minimum, double* maximum) {
    return WithObject(-1, [&](GContourPolygon& o) {
        // Either pointer may be null when the host wants only the other bound.
        if (minimum) *minimum = o.grid.minimum;
        if (maximum) *maximum = o.grid.maximum;
        return 0;
    });
}

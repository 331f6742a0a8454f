/*
 * Copies a whole result list to the host in one call. The host asks for the sizes first, allocates
 * its arrays, then passes them with their capacities.
 */
#include "isolith/exports/export_frame.h"
#include "isolith_ext.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL IsolithResultsGetSizes(int list, int* lines, int* vertices) {
    return WithObject(-1, [&](GContourPolygon& o) { return o.results.GetBulkSizes(list, lines, vertices); });
}

ISOLITH_API int ISOLITH_CALL IsolithResultsGetAll(int list, int lineCapacity, int vertexCapacity, int* offsets,
                                                  double* levels, int* bands, double* xs, double* ys) {
    return WithObject(-1, [&](GContourPolygon& o) {
        // The braces fill the request by position, so this order must match its fields.
        return o.results.GetBulk(list, {lineCapacity, vertexCapacity, offsets, levels, bands, xs, ys});
    });
}

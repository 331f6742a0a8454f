/* A program built against an installed copy of both libraries, as a user
 * builds one: scattered samples gridded by sparsegrid, the grid contoured by
 * isolith. It prints what it found and fails on anything unexpected. */
#include <stdio.h>
#include <string.h>

#include <isolith.h>
#include <isolith_version.h>
#include <sparsegrid.h>

#define STRINGIFY(x) #x
#define JOINED_VERSION(a, b, c) STRINGIFY(a) "." STRINGIFY(b) "." STRINGIFY(c)

int main(void) {
    /* The version macros agree with each other and with the build being tested. */
    if (strcmp(ISOLITH_VERSION_STRING,
               JOINED_VERSION(ISOLITH_VERSION_MAJOR, ISOLITH_VERSION_MINOR, ISOLITH_VERSION_PATCH)) != 0 ||
        strcmp(ISOLITH_VERSION_STRING, EXPECTED_VERSION) != 0) {
        fprintf(stderr, "version %s, expected %s\n", ISOLITH_VERSION_STRING, EXPECTED_VERSION);
        return 1;
    }

    /* A peak of 10 in the middle of a 4 by 4 square whose corners are 0. */
    double sx[5] = {0, 4, 0, 4, 2}, sy[5] = {0, 0, 4, 4, 2}, sv[5] = {0, 0, 0, 0, 10};
    double gx[5] = {0, 1, 2, 3, 4}, gy[5] = {0, 1, 2, 3, 4};
    double values[25];
    if (InvDstCreate() != 0 || InvDstSetData(5, sx, sy, sv) != 5 || InvDstSetGrid(5, gx, 5, gy) != 25 ||
        InvDstCalculateInThread() != 0) {
        fprintf(stderr, "the gridder refused the run\n");
        return 1;
    }
    while (!InvDstIsFinish()) {
    }
    if (InvDstGetValues(values) != 25 || values[12] != 10.0) {
        fprintf(stderr, "the centre node is %g, not the sample's 10\n", values[12]);
        return 1;
    }
    InvDstDelete();

    double level = 5.0;
    if (ContourCreate() != 0 || ContourSetGrid(5, 5, gx, gy, values) != 0) {
        fprintf(stderr, "isolith refused the grid\n");
        return 1;
    }
    const int polygons = ContourCalculateContours(1, &level);
    const int isolines = ContourPolygonsGetPolylinesCount();
    ContourDelete();
    printf("isolith %s: %d polygons, %d isolines\n", ISOLITH_VERSION_STRING, polygons, isolines);
    /* One closed isoline round the peak, and the polygon it bounds. */
    return polygons >= 1 && isolines == 1 ? 0 : 1;
}

/*
 * isolith extensions: the library's own additions to the functions of
 * isolith.h, which stays unchanged. A host that never calls them gets exactly
 * the behaviour of isolith.h. They follow its rules: they work on the single
 * working object, return -1 for a missing object or a refused request (and
 * then change nothing), and are serialised with every other call under the
 * library's lock. The exceptions are the thread count and the load cancel,
 * settings of the library rather than of the working object: they need no
 * working object, take no lock and may be called at any time from any thread.
 */
#ifndef ISOLITH_EXT_H
#define ISOLITH_EXT_H

#include "isolith.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Contour labels: the decimals of the label number, 0 to 15. Both need a
   canvas and hold for the labels it draws after the call; a new canvas starts
   with the two decimals of isolith.h, which the reset restores. */
ISOLITH_API int ISOLITH_CALL IsolithLabelSetDecimals(int decimals);
ISOLITH_API int ISOLITH_CALL IsolithLabelResetDecimals(void);

/* Threads for the library's work that runs in parallel (the contour
   calculation's levels, writing PNG files):
   0 for the default, 1 for all work on the caller's thread, up to 256 for that
   many. The default is the environment variable ISOLITH_THREADS when it holds
   a count from 1 to 256 (read once, at the first parallel work), else the
   machine's hardware threads. Results never depend on the count. 0, or -1 for
   a count below 0 or above 256, which changes nothing. */
ISOLITH_API int ISOLITH_CALL IsolithSetThreadCount(int count);

/* Cancelling a background image load. Both calls may come from any thread
   at any time, a signal handler included: each is one lock-free store, takes
   no lock and needs no working object, so neither waits for the load it
   cancels. Both return 0.
   IsolithCancelLoad requests that image loads stop. A ContourBitmapLoad under
   way stops at its reader's next check (between the passes of a JPEG file
   over each row of blocks, between the reads of a few KiB of a PNG file:
   well within a second on the largest image) and returns -1, with no bitmap
   left and nothing held; a ContourBitmapLoad that starts while the request
   stands returns -1 at once, without opening the file. Nothing else stops:
   a calculation or a picture write goes on.
   The request stands until IsolithClearCancelLoad; no load clears it. So a
   cancel made just before a load begins is never lost, and one meant for an
   earlier load is the host's to clear: clear, check the host's own cancel
   state, then load. A request made after the clear stops that load; one
   made before it is in the host's own state, which its check sees. A host
   that never requests a cancel loads exactly as isolith.h says. */
ISOLITH_API int ISOLITH_CALL IsolithCancelLoad(void);
ISOLITH_API int ISOLITH_CALL IsolithClearCancelLoad(void);

/* The results of the last calculation in bulk, one call instead of one per
   line. list 0 is the contours list (polygons in painting order), list 1 the
   polylines list (isoline pieces level by level), in the order and with the
   vertices of the ContourPolygons* queries.
   IsolithResultsGetSizes writes the number of lines and the total of their
   vertices and returns the number of lines.
   IsolithResultsGetAll fills the caller's buffers: offsets (lines + 1
   entries: line p has the vertices offsets[p] to offsets[p + 1] - 1 of xs
   and ys), levels (lines entries), bands (lines entries, the band numbers of
   list 0; may be null, and is not written for list 1), xs and ys (vertices
   entries each). It returns the number of lines.
   Both return -1 and write nothing before the first calculation, for a list
   other than 0 or 1, for a missing size or buffer pointer, when the vertex
   total exceeds the int range, and (IsolithResultsGetAll) when lineCapacity
   or vertexCapacity is smaller than the sizes; lineCapacity counts the
   levels, and offsets holds one entry more. */
ISOLITH_API int ISOLITH_CALL IsolithResultsGetSizes(int list, int* lines, int* vertices);
ISOLITH_API int ISOLITH_CALL IsolithResultsGetAll(int list, int lineCapacity, int vertexCapacity, int* offsets,
                                                  double* levels, int* bands, double* xs, double* ys);

/* Contour labels that keep clear: with the flag 1, the labels of the lines
   handed over in one IsolithCanvasDrawContours call (or of the one line of
   ContourCanvasDrawContour) are placed together, so that no two label boxes
   meet, each stays inside the canvas limits and crosses no other of those
   lines; a label that does not fit moves along its line to the next place
   where it does, or is left out. 0, the default of a new canvas, labels each
   line on its own as isolith.h says. Other flags are refused. */
ISOLITH_API int ISOLITH_CALL IsolithLabelSetKeepClear(int flag);

/* Contour labels that read on any band: with a width of 1 to 8 pixels, each
   label's text is drawn over a halo of that width in color (a colour
   reference 0x00BBGGRR), in the label's font. The label's box grows by the
   width on every side to hold the halo: the line stops short of it, and
   with keep-clear no halo meets another label's or a line. Labels on their
   boxes (ContourLabelSetTransparent(0)) get no halo. Width 0, the default
   of a new canvas, draws labels as isolith.h says. Needs a canvas; a width
   outside 0 to 8 or a colour above 0xFFFFFF is refused. */
ISOLITH_API int ISOLITH_CALL IsolithLabelSetHalo(int width, IsolithColor color);

/* The form of the label number. 0, the default of a new canvas, writes it in
   fixed-point form with the label decimals, as isolith.h says. 1 writes it in
   printf's general form (%g) with the label decimals as its significant
   digits: the form in which the legend writes its numbers when both of its
   limits lie strictly between -1e-5 and 1e-5. A host that hands the legend
   and the labels the same decimals and sets 1 in that case gets one text
   for one number on both ("3.5e-06"). Needs a canvas; other flags are
   refused. */
ISOLITH_API int ISOLITH_CALL IsolithLabelSetGeneralForm(int flag);

/* The contour lines of one picture in one call: line p has counts[p]
   vertices, taken in turn from xs and ys, and is labelled with values[p].
   Without keep-clear it draws exactly as ContourCanvasSetLabelValue and
   ContourCanvasDrawContour for each line in turn. A negative line count or
   vertex count, a vertex total beyond the int range or a missing array is
   refused with -1 before anything is drawn. */
ISOLITH_API int ISOLITH_CALL IsolithCanvasDrawContours(int lines, const int* counts, const double* xs, const double* ys,
                                                       const double* values);

/* One region of several rings in one call, in the fill colour that
   ContourCanvasSetPolygonColorIndex set: ring r has counts[r] vertices, taken
   in turn from xs and ys, and the rings are filled together by the alternate
   rule, so a point inside an even number of them (a hole of a polygon, an
   area where two rings overlap) is left as it was; each ring is outlined in
   the fill colour, as ContourCanvasDrawPolygonContour outlines its polygon.
   One ring paints exactly what ContourCanvasDrawPolygonContour paints. Not
   clipped to the world rectangle. A negative ring count, a ring of fewer
   than 3 vertices, a vertex total beyond the int range, a missing array or
   storage that cannot be had is refused with -1 before anything is drawn;
   0 rings draw nothing and give 0. */
ISOLITH_API int ISOLITH_CALL IsolithCanvasDrawPolygonRings(int rings, const int* counts, const double* xs,
                                                           const double* ys);

/* Legend options; each needs the color scale, holds for the legends drawn
   after the call and is off on a new color scale. Flags other than 0 and 1
   are refused.
   Level labels (1): every level boundary is numbered where it does not
   overlap the number above it, the upper and lower ends of the value range
   only where room is left, instead of the ends first.
   Equal boxes (1): every colour box has the same height whatever its values
   span, and the numbers stand on the boxes' edges.
   Title: a text above the legend in its font (units, for example); an empty
   text removes it, a missing one or one of 256 characters or more is
   refused. */
ISOLITH_API int ISOLITH_CALL IsolithLegendSetLevelLabels(int flag);
ISOLITH_API int ISOLITH_CALL IsolithLegendSetEqualBoxes(int flag);
ISOLITH_API int ISOLITH_CALL IsolithLegendSetTitle(const char* title);

/* The next picture starts from the defaults, as on a new working object:
   the canvas, the axes, the colour scale and a loaded background image go,
   with every setting made on them (label suffix and decimals, legend suffix
   and title, axis titles and ticks, ...). The grid and the last
   calculation's results stay. 0, also when there was no picture to drop;
   -1 without a working object. */
ISOLITH_API int ISOLITH_CALL IsolithPictureReset(void);

#ifdef __cplusplus
}
#endif

#endif /* ISOLITH_EXT_H */

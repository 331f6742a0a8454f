/*
 * isolith extensions: the library's own additions to the functions of
 * isolith.h, which stays unchanged. A host that never calls them gets exactly
 * the behaviour of isolith.h. They follow its rules: they work on the single
 * working object, return -1 for a missing object or a refused request (and
 * then change nothing), and are called from the thread that calls the rest of
 * the library.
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

#ifdef __cplusplus
}
#endif

#endif /* ISOLITH_EXT_H */

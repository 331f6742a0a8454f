/*
 * sparsegrid extensions: the library's own additions to the functions of
 * sparsegrid.h, which stays unchanged. A host that never calls them gets
 * exactly the behaviour of sparsegrid.h. They follow its rules: they work on
 * the single gridder object, return -1 for a missing object or a refused
 * request, and are serialised with every other call under the library's lock.
 * The one exception is the thread count, a setting of the library rather than
 * of the gridder object: it needs no object and may be called at any time
 * from any thread.
 */
#ifndef SPARSEGRID_EXT_H
#define SPARSEGRID_EXT_H

#include "sparsegrid.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Threads for the library's work that runs in parallel: 0 for the default, 1
   for all work on one thread, up to 256 for that many. The default is the
   environment variable ISOLITH_THREADS when it holds a count from 1 to 256
   (read once, at the first parallel work), else the machine's hardware
   threads. Results never depend on the count. 0, or -1 for a count below 0 or
   above 256, which changes nothing. */
SPARSEGRID_API int SPARSEGRID_CALL SparsegridSetThreadCount(int count);

#ifdef __cplusplus
}
#endif

#endif /* SPARSEGRID_EXT_H */

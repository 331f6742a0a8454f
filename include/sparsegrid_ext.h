/*
 * sparsegrid extensions: the library's own additions to the functions of
 * sparsegrid.h, which stays unchanged. A host that never calls them gets
 * exactly the behaviour of sparsegrid.h. They follow its rules: they work on
 * the single gridder object, return -1 for a missing object or a refused
 * request, and are called from the thread that calls the rest of the library.
 * None is declared yet.
 */
#ifndef SPARSEGRID_EXT_H
#define SPARSEGRID_EXT_H

#include "sparsegrid.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif /* SPARSEGRID_EXT_H */

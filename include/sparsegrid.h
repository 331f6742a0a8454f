/*
 * sparsegrid: inverse-distance gridding of scattered samples on a worker thread.
 *
 * Every function works on the library's single gridder object, created with
 * InvDstCreate and destroyed with InvDstDelete. Node values come out X index
 * fastest (node (i, j) at j * nx + i), the value order isolith takes as its grid.
 *
 * Threads: any function may be called from any thread at any time. Calls are
 * serialised: each holds the library's lock until it returns. The exception
 * are InvDstGetCurrentProgress, InvDstIsFinish and InvDstCancel, which never
 * wait for another thread's call: they answer during a long copy or while
 * InvDstDelete waits for the run to stop (then as without an object). One
 * grid at a time per process: while a run is under way InvDstCalculateInThread
 * is refused (-1), and so are the setters and the result copies.
 */
#ifndef SPARSEGRID_H
#define SPARSEGRID_H

#if defined(_WIN32) && !defined(_WIN64)
#define SPARSEGRID_CALL __stdcall
#else
#define SPARSEGRID_CALL
#endif

#if defined(SPARSEGRID_BUILDING) && defined(__GNUC__) && !defined(_WIN32)
#define SPARSEGRID_API __attribute__((visibility("default")))
#else
#define SPARSEGRID_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

SPARSEGRID_API int SPARSEGRID_CALL InvDstCreate(void);
SPARSEGRID_API int SPARSEGRID_CALL InvDstDelete(void);

/* Samples */
SPARSEGRID_API int SPARSEGRID_CALL InvDstSetData(int n, const double* x, const double* y, const double* values);
SPARSEGRID_API int SPARSEGRID_CALL InvDstSetDataWithWeights(int n, const double* x, const double* y,
                                                            const double* values, const double* weights);

/* Grid nodes; validity holds nx * ny flags */
SPARSEGRID_API int SPARSEGRID_CALL InvDstSetGrid(int nx, const double* x, int ny, const double* y);
SPARSEGRID_API int SPARSEGRID_CALL InvDstSetGridEx(int nx, const double* x, int ny, const double* y,
                                                   const int* validity);

/* Parameters; each setter returns the previous value */
SPARSEGRID_API int SPARSEGRID_CALL InvDstSetNearestPoints(int k);
SPARSEGRID_API double SPARSEGRID_CALL InvDstSetPower(double power);
SPARSEGRID_API double SPARSEGRID_CALL InvDstSetSearchRadius(double radius);
SPARSEGRID_API double SPARSEGRID_CALL InvDstSetTolerance(double tolerance);
SPARSEGRID_API double SPARSEGRID_CALL InvDstSetPlateauRadius(double plateau);
SPARSEGRID_API double SPARSEGRID_CALL InvDstSetMissingValue(double missing);
SPARSEGRID_API int SPARSEGRID_CALL InvDstGetNearestPoints(void);
SPARSEGRID_API double SPARSEGRID_CALL InvDstGetPower(void);
SPARSEGRID_API double SPARSEGRID_CALL InvDstGetSearchRadius(void);
SPARSEGRID_API double SPARSEGRID_CALL InvDstGetTolerance(void);

/* Background run */
SPARSEGRID_API int SPARSEGRID_CALL InvDstCalculateInThread(void);
SPARSEGRID_API int SPARSEGRID_CALL InvDstGetCurrentProgress(void);
SPARSEGRID_API int SPARSEGRID_CALL InvDstIsFinish(void);
SPARSEGRID_API int SPARSEGRID_CALL InvDstCancel(void);

/* Results: nx * ny values and sample counts */
SPARSEGRID_API int SPARSEGRID_CALL InvDstGetValues(double* values);
SPARSEGRID_API int SPARSEGRID_CALL InvDstGetNumbers(int* counts);

#ifdef __cplusplus
}
#endif

#endif /* SPARSEGRID_H */

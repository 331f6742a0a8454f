/*
 * Passes the thread count to the job runner without needing a gridder.
 */
#include "parallel/thread_count.h"
#include "sparsegrid_ext.h"

SPARSEGRID_API int SPARSEGRID_CALL SparsegridSetThreadCount(int count) {
    return parallel::SetJobThreads(count);
}

/*
 * Forwards the thread count without the library's lock or a working object.
 */
#include "isolith_ext.h"
#include "parallel/thread_count.h"

ISOLITH_API int ISOLITH_CALL IsolithSetThreadCount(int count) {
    return parallel::SetJobThreads(count);
}

/*
 * Hands out one mutex for the whole process, constructed on the first call.
 */
#include <mutex>

#include "isolith/exports/export_frame.h"

namespace isolith {

std::mutex& CallLock() noexcept {
    static std::mutex lock;
    return lock;
}

}  // namespace isolith

#include "sparsegrid/run/gridder_object.h"

#include <memory>
#include <mutex>
#include <new>
#include <utility>

namespace sparsegrid {

namespace {
std::mutex callLock;
std::mutex wordsLock;
// Changed only with both locks held, so either lock alone makes it safe to
// read. Owned, so that unloading the library or ending the process with a
// run under way cancels the run and waits for its worker before memory goes.
std::unique_ptr<GInvDst> theGridder;
}  // namespace

namespace detail {
GInvDst* GridderUnderCallLock() noexcept {
    return theGridder.get();
}

std::mutex& CallLock() noexcept {
    return callLock;
}
}  // namespace detail

int WithRunWords(int failure, int (*read)(RunWords& words)) noexcept {
    try {
        std::lock_guard<std::mutex> hold(wordsLock);
        return theGridder ? read(theGridder->Words()) : failure;
    } catch (...) {
        return failure;
    }
}

int CreateGridder() noexcept {
    try {
        std::lock_guard<std::mutex> hold(callLock);
        if (theGridder) return -1;
        std::unique_ptr<GInvDst> made(new (std::nothrow) GInvDst());
        if (!made) return -1;
        std::lock_guard<std::mutex> publish(wordsLock);
        theGridder = std::move(made);
        return 0;
    } catch (...) {
        return -1;
    }
}

int DeleteGridder() noexcept {
    try {
        std::lock_guard<std::mutex> hold(callLock);
        std::unique_ptr<GInvDst> gone;
        {
            std::lock_guard<std::mutex> withdraw(wordsLock);
            gone = std::move(theGridder);
        }
        if (!gone) return -1;
        // Waits for a run's worker, with the light lock free for the polls,
        // which now answer as without an object.
        gone.reset();
        return 0;
    } catch (...) {
        return -1;
    }
}

}  // namespace sparsegrid

#pragma once

#include <mutex>

#include "sparsegrid/run/inv_dst.h"
#include "sparsegrid/run/run_words.h"

namespace sparsegrid {

// The library's one gridder object and the two locks that guard it; any
// thread may call these at any time.
//
// Every export but the three run-word polls (progress, finished, cancel)
// holds the call lock for its whole call, so calls are serialised. The polls
// take only the light lock, which InvDstCreate and InvDstDelete take besides
// just to publish or withdraw the object: a poll never waits for a long call
// of another thread, such as a large copy or a delete waiting for its worker.

// Runs `body` on the gridder with the call lock held; `failure` when there
// is no gridder, when the lock cannot be taken or when the body throws.
template <class Result, class Body>
Result WithGridder(Result failure, Body&& body) noexcept;

// Runs `read` on the gridder's run words with the light lock held.
int WithRunWords(int failure, int (*read)(RunWords& words)) noexcept;

// InvDstCreate and InvDstDelete: 0, or -1 when refused or out of memory.
int CreateGridder() noexcept;
int DeleteGridder() noexcept;

namespace detail {
// To be called only with the call lock held.
GInvDst* GridderUnderCallLock() noexcept;
std::mutex& CallLock() noexcept;
}  // namespace detail

template <class Result, class Body>
Result WithGridder(Result failure, Body&& body) noexcept {
    try {
        std::lock_guard<std::mutex> hold(detail::CallLock());
        GInvDst* gridder = detail::GridderUnderCallLock();
        return gridder ? body(*gridder) : failure;
    } catch (...) {
        return failure;
    }
}

}  // namespace sparsegrid

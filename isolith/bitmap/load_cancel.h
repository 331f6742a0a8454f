#pragma once

#include <atomic>

namespace isolith {

// A request to stop image loads, shared between the host's cancelling thread
// and the readers. Request and Clear are single lock-free stores, safe from
// any thread at any time and from a signal handler; the readers poll
// Requested between scans and between reads of the file. It lives outside
// the working object, so setting it never waits for the library's lock,
// which the load under way holds.
class LoadCancel {
public:
    constexpr LoadCancel() = default;
    LoadCancel(const LoadCancel&) = delete;
    LoadCancel& operator=(const LoadCancel&) = delete;

    void Request() noexcept { requested_.store(true, std::memory_order_relaxed); }
    void Clear() noexcept { requested_.store(false, std::memory_order_relaxed); }
    bool Requested() const noexcept { return requested_.load(std::memory_order_relaxed); }

private:
    static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may set the request");
    std::atomic<bool> requested_{false};
};

// The request the exports set and ContourBitmapLoad passes to the readers.
// Constant-initialised, so a signal handler may reach it before any load.
LoadCancel& ProcessLoadCancel() noexcept;

}  // namespace isolith

#include "parallel/thread_count.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace parallel {

namespace {

std::atomic<int> setCount{0};

int DefaultThreads() {
    // Read once: a host that changes its environment later, perhaps from
    // another thread, must not race with a job that starts meanwhile.
    static const int threads = [] {
        const int fromEnvironment = ThreadCountFromText(std::getenv(kThreadsVariable));
        if (fromEnvironment > 0) return fromEnvironment;
        const unsigned hardware = std::thread::hardware_concurrency();
        if (hardware == 0) return 1;
        return hardware > static_cast<unsigned>(kMaxThreads) ? kMaxThreads : static_cast<int>(hardware);
    }();
    return threads;
}

}  // namespace

int ThreadCountFromText(const char* text) {
    if (!text || !*text) return 0;
    int count = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return 0;
        count = count * 10 + (*p - '0');
        // Checked at every digit, so a long run of digits cannot overflow.
        if (count > kMaxThreads) return 0;
    }
    return count;
}

int JobThreads() {
    const int count = setCount.load(std::memory_order_relaxed);
    return count > 0 ? count : DefaultThreads();
}

int SetJobThreads(int count) {
    if (count < 0 || count > kMaxThreads) return -1;
    setCount.store(count, std::memory_order_relaxed);
    return 0;
}

}  // namespace parallel

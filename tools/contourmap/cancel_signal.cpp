/*
 * Swaps one handler in for a list of signals and puts the old ones back on destruction; the
 * handler and Requested share a single static flag, so only one object should exist at a time.
 */
#include "tools/contourmap/cancel_signal.h"

#include <atomic>
#include <csignal>
#include <iterator>

namespace contourmap {
namespace {

constexpr int kCaught[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};

volatile std::sig_atomic_t requested = 0;
// Atomic, since the handler may run on another thread than the one that set it.
std::atomic<void (*)()> hook{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free, "read in a signal handler");
struct sigaction previous[std::size(kCaught)];

void OnSignal(int) {
    requested = 1;
    // Loaded once, so the pointer tested is the pointer called.
    if (void (*call)() = hook.load()) call();
}

}  // namespace

CancelSignal::CancelSignal(void (*alsoOnSignal)()) {
    requested = 0;
    // Stored before the handlers are installed, so the first signal caught already finds it.
    hook.store(alsoOnSignal);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t k = 0; k < std::size(kCaught); ++k) sigaction(kCaught[k], &action, &previous[k]);
}

CancelSignal::~CancelSignal() {
    for (std::size_t k = 0; k < std::size(kCaught); ++k) sigaction(kCaught[k], &previous[k], nullptr);
    hook.store(nullptr);
}

bool CancelSignal::Requested() {
    return requested != 0;
}

}  // namespace contourmap

#include "tools/contourmap/cancel_signal.h"

#include <csignal>
#include <iterator>

namespace contourmap {
namespace {

constexpr int kCaught[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};

volatile std::sig_atomic_t requested = 0;
struct sigaction previous[std::size(kCaught)];

void OnSignal(int) {
    requested = 1;
}

}  // namespace

CancelSignal::CancelSignal() {
    requested = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t k = 0; k < std::size(kCaught); ++k) sigaction(kCaught[k], &action, &previous[k]);
}

CancelSignal::~CancelSignal() {
    for (std::size_t k = 0; k < std::size(kCaught); ++k) sigaction(kCaught[k], &previous[k], nullptr);
}

bool CancelSignal::Requested() {
    return requested != 0;
}

}  // namespace contourmap

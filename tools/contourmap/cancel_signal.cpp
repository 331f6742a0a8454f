#include "tools/contourmap/cancel_signal.h"

#include <csignal>

namespace contourmap {
namespace {

volatile std::sig_atomic_t requested = 0;
struct sigaction previousInterrupt, previousTerminate;

void OnSignal(int) {
    requested = 1;
}

}  // namespace

CancelSignal::CancelSignal() {
    requested = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

CancelSignal::~CancelSignal() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

bool CancelSignal::Requested() {
    return requested != 0;
}

}  // namespace contourmap

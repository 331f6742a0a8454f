#pragma once

namespace contourmap {

// While one of these exists, Ctrl-C (SIGINT) and SIGTERM do not end the
// program but set a flag that the gridding loop and the steps of a map job
// poll, so the gridder's worker thread is stopped and nothing half-written is
// left behind. The previous handlers come back when it goes.
class CancelSignal {
public:
    CancelSignal();
    ~CancelSignal();
    CancelSignal(const CancelSignal&) = delete;
    CancelSignal& operator=(const CancelSignal&) = delete;
    static bool Requested();
};

}  // namespace contourmap

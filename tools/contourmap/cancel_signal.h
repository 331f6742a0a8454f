#pragma once

namespace contourmap {

// While one of these exists, the signals that would end the program and that
// a program may catch (Ctrl-C's SIGINT, SIGTERM, SIGHUP of a closed
// terminal, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2) do not end it but set
// a flag that the gridding loop and the steps of a map job poll, so the
// gridder's worker thread is stopped and no hidden half-written file is left
// behind. The previous handlers come back when it goes. Make and destroy it
// on the main thread; Requested may be called from any thread.
class CancelSignal {
public:
    CancelSignal();
    ~CancelSignal();
    CancelSignal(const CancelSignal&) = delete;
    CancelSignal& operator=(const CancelSignal&) = delete;
    static bool Requested();
};

}  // namespace contourmap

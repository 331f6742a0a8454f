#pragma once

namespace contourmap {

// While one of these exists, the signals that would end the program and that
// a program may catch (Ctrl-C's SIGINT, SIGTERM, SIGHUP of a closed
// terminal, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2) do not end it but set
// a flag that the gridding loop and the steps of a map job poll, so the
// gridder's worker thread is stopped and no hidden half-written file is left
// behind. The previous handlers come back when it goes. Make and destroy it
// on the main thread; Requested may be called from any thread.
//
// Work that never returns to poll the flag (a library call under way) is
// reached through `alsoOnSignal`, which the handler calls on whatever thread
// the signal lands: it may only do what a signal handler may, such as a
// lock-free store.
class CancelSignal {
public:
    explicit CancelSignal(void (*alsoOnSignal)() = nullptr);
    ~CancelSignal();
    CancelSignal(const CancelSignal&) = delete;
    CancelSignal& operator=(const CancelSignal&) = delete;
    static bool Requested();
};

}  // namespace contourmap

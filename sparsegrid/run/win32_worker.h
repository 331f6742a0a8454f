#pragma once

#include <functional>
#include <memory>

namespace sparsegrid {

// The run's worker thread on Windows, with the part of std::thread's interface
// that GInvDst uses. It is started by the runtime's thread start
// (_beginthreadex, default stack size). From its start until its body has
// returned, the thread holds a reference on the module this code lives in,
// and it ends with FreeLibraryAndExitThread: a host that unloads the library
// during a run does not pull the code from under the worker, and waiting for
// the body never waits for the thread's own exit, which needs the loader
// lock that a library's unload notification holds.
class WorkerThread {
public:
    WorkerThread() noexcept;
    // Throws std::system_error when no thread can be started.
    explicit WorkerThread(std::function<void()> body);
    WorkerThread(WorkerThread&& other) noexcept;
    // Waits for the body of the thread it replaces.
    WorkerThread& operator=(WorkerThread&& other) noexcept;
    ~WorkerThread();

    bool joinable() const noexcept { return state_ != nullptr; }
    // Returns once the body has returned, or the thread has been ended
    // without it (as at process exit), and forgets the thread.
    void join() noexcept;

private:
    struct State;
    static unsigned __stdcall Start(void* state);

    std::unique_ptr<State> state_;
};

}  // namespace sparsegrid

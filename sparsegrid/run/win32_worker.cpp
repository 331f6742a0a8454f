/*
 * Runs one body on a Windows thread and lets the owner wait for that body. The constructor puts
 * the body, an event and a module reference into a heap-held State and starts the thread with a
 * raw pointer to it. Start runs the body and then sets the event; join waits for that and frees
 * the State. Move assignment and the destructor both go through join, so the State outlives the
 * body that uses it.
 */
#include "sparsegrid/run/win32_worker.h"

#include <windows.h>
#include <process.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

namespace sparsegrid {

struct WorkerThread::State {
    ~State() {
        if (done) CloseHandle(done);
        if (thread) CloseHandle(thread);
    }
    std::function<void()> body;
    HANDLE done = nullptr;  // set once the body has returned
    HANDLE thread = nullptr;
    HMODULE module = nullptr;  // the reference the thread holds, if it got one
};

unsigned __stdcall WorkerThread::Start(void* state) {
    State& s = *static_cast<State*>(state);
    s.body();
    // Copied out before the event is set, since join may free the state right after.
    const HMODULE module = s.module;
    SetEvent(s.done);  // from here on the state belongs to the joining thread
    if (module) FreeLibraryAndExitThread(module, 0);
    return 0;
}

WorkerThread::WorkerThread(std::function<void()> body) : state_(std::make_unique<State>()) {
    state_->body = std::move(body);
    state_->done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!state_->done) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "worker event");
    }
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&WorkerThread::Start),
                            &state_->module)) {
        state_->module = nullptr;
    }
    const std::uintptr_t thread = _beginthreadex(nullptr, 0, &WorkerThread::Start, state_.get(), 0, nullptr);
    if (thread == 0) {
        // Read before FreeLibrary, which may change errno.
        const int error = errno;
        if (state_->module) FreeLibrary(state_->module);
        state_.reset();
        throw std::system_error(error, std::generic_category(), "worker thread");
    }
    state_->thread = reinterpret_cast<HANDLE>(thread);
}

WorkerThread::WorkerThread() noexcept = default;
WorkerThread::WorkerThread(WorkerThread&& other) noexcept = default;

WorkerThread& WorkerThread::operator=(WorkerThread&& other) noexcept {
    join();
    state_ = std::move(other.state_);
    return *this;
}

WorkerThread::~WorkerThread() {
    join();
}

void WorkerThread::join() noexcept {
    if (!state_) return;
    const HANDLE ends[] = {state_->done, state_->thread};
    // FALSE waits for either handle: a thread ended before SetEvent signals only its own.
    WaitForMultipleObjects(2, ends, FALSE, INFINITE);
    state_.reset();
}

}  // namespace sparsegrid

/*
 * Lends tracers to calculations and takes them back through a mutex-guarded stack, so the most
 * recently returned one is tried first and a new one is prepared only when none fits.
 */
#include "isolith/engine/tracer_pool.h"

#include <exception>
#include <new>

namespace isolith {

std::unique_ptr<Tracer> TracerPool::Take(const GridModel& grid) {
    {
        std::lock_guard<std::mutex> hold(lock);
        while (!kept.empty()) {
            std::unique_ptr<Tracer> tracer = std::move(kept.back());
            kept.pop_back();
            // A tracer that cannot rebind is destroyed at the end of this pass, so a change of
            // grid size empties the stack of tracers for the old size.
            if (tracer->Rebind(grid)) return tracer;
        }
    }
    // Made after the lock is released, so other threads can take or give while the arrays are
    // allocated.
    std::unique_ptr<Tracer> made(new (std::nothrow) Tracer());
    if (!made || !made->Prepare(grid)) return nullptr;
    return made;
}

void TracerPool::Give(std::unique_ptr<Tracer> tracer) {
    if (!tracer) return;
    tracer->Trim();
    try {
        std::lock_guard<std::mutex> hold(lock);
        // When push_back throws, the argument still owns the tracer, and it is freed on return.
        kept.push_back(std::move(tracer));
    } catch (const std::exception&) {
        // Not kept: the next calculation prepares a new one.
    }
}

void TracerPool::Clear() {
    std::lock_guard<std::mutex> hold(lock);
    kept.clear();
}

}  // namespace isolith

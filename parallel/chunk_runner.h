#pragma once

#include <cstddef>
#include <type_traits>

// A job split into numbered chunks. Threads take the next chunk number until
// none is left; each chunk writes only its own part of the result, which the
// caller then merges in chunk order, so the result never depends on how many
// threads ran or which thread took which chunk.
//
// RunChunks may be called from any thread, also from several at once and from
// inside a chunk: one job at a time has the library's threads, any other runs
// on its caller alone, with the same result. Work must be safe to call from
// several threads at once for different chunk numbers. The threads wait
// between jobs and are ended when the library's statics are destroyed (at
// exit or unload); on Windows each job starts and joins its own instead.

namespace parallel {

namespace detail {
using ChunkFunction = void (*)(void* work, std::size_t chunk);
bool RunChunks(std::size_t chunkCount, int threads, ChunkFunction function, void* work) noexcept;
}  // namespace detail

// Calls work(chunk) once for every chunk number below chunkCount, on at most
// threads threads, the calling thread among them; returns once every thread
// has stopped. True when every chunk returned normally. When a chunk throws,
// the exception is caught and dropped, no further chunk is started, and the
// result is false. Threads that cannot be started leave their chunks to the
// others, down to the caller alone. Never throws.
template <class Work>
bool RunChunks(std::size_t chunkCount, int threads, Work&& work) noexcept {
    using Callable = std::remove_reference_t<Work>;
    return detail::RunChunks(
        chunkCount, threads, [](void* w, std::size_t chunk) { (*static_cast<Callable*>(w))(chunk); },
        const_cast<void*>(static_cast<const void*>(&work)));
}

}  // namespace parallel

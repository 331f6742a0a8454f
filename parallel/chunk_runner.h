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

// The common split: items 0 to count - 1 (rows, bytes) in bands of
// bandSize, the last band shorter when it must be; each band is a chunk and
// work(band, first, end) handles items first to end - 1. The bands depend on
// count and bandSize alone, never on the threads. bandSize 0 is taken as 1.
template <class Work>
bool RunBands(std::size_t count, std::size_t bandSize, int threads, Work&& work) noexcept {
    const std::size_t size = bandSize > 0 ? bandSize : 1;
    const std::size_t bands = count == 0 ? 0 : (count - 1) / size + 1;
    return RunChunks(bands, threads, [&](std::size_t band) {
        const std::size_t first = band * size;
        work(band, first, count - first < size ? count : first + size);
    });
}

}  // namespace parallel

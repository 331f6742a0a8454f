#pragma once

#include <cstddef>
#include <functional>

namespace contourmap {

// Runs check in a child process whose data segment (heap and anonymous
// mappings) is held to bytes and tells whether it returned true; an
// allocation beyond the limit ends the child with false. For readers that
// must not allocate what their input only claims.
bool SucceedsWithin(std::size_t bytes, const std::function<bool()>& check);

}  // namespace contourmap

// The sanitizers' shadow memory does not fit such a limit.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CONTOURMAP_MEMORY_LIMITS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CONTOURMAP_MEMORY_LIMITS 0
#endif
#endif
#ifndef CONTOURMAP_MEMORY_LIMITS
#define CONTOURMAP_MEMORY_LIMITS 1
#endif

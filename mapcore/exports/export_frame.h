#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "mapcore/map_error.h"

namespace mapcore {

// The calling thread's last refusal, for IsolithMapLastError.
std::string& LastError();

// Every export runs its body through this: a refusal becomes the failure
// value with its message kept for the host, and no exception crosses.
template <class Result, class Body>
Result Guarded(Result failure, Body&& body) noexcept {
    try {
        return body();
    } catch (const MapError& error) {
        LastError() = error.what();
    } catch (const std::bad_alloc&) {
        LastError() = "out of memory";
    } catch (...) {
        LastError() = "internal failure";
    }
    return failure;
}

// Copies a list of count values into an array of capacity and answers the
// count, which the host compares with its capacity.
template <class T>
int CopyOut(const std::vector<T>& values, T* out, int capacity) {
    const int count = static_cast<int>(values.size());
    if (out && count <= capacity) std::copy(values.begin(), values.end(), out);
    return count;
}

// Copies a text with its terminating zero into an array of capacity when it
// fits and answers its length without the zero.
inline int CopyText(const std::string& text, char* out, int capacity) {
    if (text.size() >= static_cast<std::size_t>(INT32_MAX)) throw MapError("a text too long for the interface");
    const int length = static_cast<int>(text.size());
    if (out && length < capacity) std::copy(text.c_str(), text.c_str() + length + 1, out);
    return length;
}

}  // namespace mapcore

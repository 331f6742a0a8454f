/*
 * Keeps a growable array of raw pointers without ever deleting what they point at, so removing
 * entries frees no objects. Growth goes through SetSize, which allocates before it changes data or
 * size; when that throws, the entries stand as they were. Slots past size may hold stale pointers.
 */
#include "isolith/engine/ptr_array.h"

#include <algorithm>
#include <climits>
#include <new>

namespace isolith {

void GPtrArray::SetSize(int n, int newGrowBy) {
    if (newGrowBy != -1) growBy = newGrowBy;
    if (n < 0) return;
    if (n == 0) {
        RemoveAll();
        return;
    }
    if (!data) {
        data.reset(new void*[static_cast<size_t>(n)]());
        size = capacity = n;
        return;
    }
    if (n <= capacity) {
        // Clears stale slots: cut from 5 to 2 and grown to 4, the array has null in slots 2 and 3.
        // When shrinking, the range is empty.
        std::fill(data.get() + size, data.get() + std::max(size, n), nullptr);
        size = n;
        return;
    }
    int step = growBy;
    // An eighth of the size within limits: size 80 gives 10, size 10 gives 4.
    if (step <= 0) step = std::clamp(size / 8, 4, 1024);
    // Capacity + step is taken in 64 bits so a huge array cannot wrap.
    const long long wanted = std::max<long long>(n, static_cast<long long>(capacity) + step);
    const int newCapacity = static_cast<int>(std::min<long long>(wanted, INT_MAX));
    std::unique_ptr<void*[]> grown(new void*[static_cast<size_t>(newCapacity)]());
    std::copy(data.get(), data.get() + size, grown.get());
    data = std::move(grown);
    capacity = newCapacity;
    size = n;
}

void GPtrArray::SetAtGrow(int i, void* p) {
    if (i < 0) return;
    if (i >= size) {
        if (i == INT_MAX) return;
        SetSize(i + 1);
    }
    data[i] = p;
}

void GPtrArray::InsertAt(int i, void* p, int n) {
    if (i < 0 || n < 1) return;
    if (i < size) {
        if (size > INT_MAX - n) return;
        const int oldSize = size;
        SetSize(size + n);
        // Source and target overlap, so the tail is moved from its end backwards.
        std::copy_backward(data.get() + i, data.get() + oldSize, data.get() + oldSize + n);
        std::fill(data.get() + i, data.get() + i + n, nullptr);
    } else {
        if (i > INT_MAX - n) return;
        SetSize(i + n);
    }
    std::fill(data.get() + i, data.get() + i + n, p);
}

void GPtrArray::InsertAt(int i, const GPtrArray& other) {
    if (other.size == 0 || &other == this) return;
    // Opens the gap filled with other's first pointer; the copy below puts in the real entries.
    InsertAt(i, other.data[0], other.size);
    if (i < 0 || i >= size) return;
    std::copy(other.data.get(), other.data.get() + std::min(other.size, size - i), data.get() + i);
}

void GPtrArray::RemoveAt(int i, int n) {
    if (i < 0 || n < 1 || i >= size) return;
    n = std::min(n, size - i);
    std::copy(data.get() + i + n, data.get() + size, data.get() + i);
    size -= n;
}

void GPtrArray::RemoveAll() {
    data.reset();
    size = 0;
    capacity = 0;
}

}  // namespace isolith

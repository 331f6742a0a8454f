#include "isolith/common/ptr_array.h"

#include <algorithm>
#include <climits>
#include <new>

namespace isolith {

void** GPtrArray::Allocate(int n) {
    if (n == 1) {
        single = nullptr;
        allocated = 1;
        return &single;
    }
    std::unique_ptr<void*[]> grown(new void*[static_cast<size_t>(n)]());
    void** at = grown.get();
    heap = std::move(grown);
    allocated = n;
    return at;
}

void GPtrArray::SetSize(int n, int newGrowBy) {
    if (newGrowBy != -1) growBy = newGrowBy;
    if (n < 0) return;
    if (n == 0) {
        RemoveAll();
        return;
    }
    if (!data) {
        data = Allocate(n);
        size = capacity = n;
        return;
    }
    if (n <= capacity) {
        std::fill(data + size, data + std::max(size, n), nullptr);
        size = n;
        return;
    }
    int step = growBy;
    if (step <= 0) step = std::clamp(size / 8, 4, 1024);
    // Capacity + step is taken in 64 bits so a huge array cannot wrap.
    const long long wanted = std::max<long long>(n, static_cast<long long>(capacity) + step);
    const int newCapacity = static_cast<int>(std::min<long long>(wanted, INT_MAX));
    if (newCapacity > allocated) {
        // The block underneath at least doubles, so that a large array does
        // not copy itself over and over; the capacity stays as stated.
        const long long doubled = std::min<long long>(2LL * allocated, INT_MAX);
        const int block = static_cast<int>(std::max<long long>(newCapacity, doubled));
        // The new block is had before anything changes, so that growth that
        // cannot be had (std::bad_alloc) leaves the array as it was. A block
        // here holds two entries or more, so it is never `single`.
        std::unique_ptr<void*[]> grown(new void*[static_cast<size_t>(block)]());
        std::copy(data, data + size, grown.get());
        heap = std::move(grown);
        data = heap.get();
        allocated = block;
    }
    std::fill(data + size, data + n, nullptr);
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
        std::copy_backward(data + i, data + oldSize, data + oldSize + n);
        std::fill(data + i, data + i + n, nullptr);
    } else {
        if (i > INT_MAX - n) return;
        SetSize(i + n);
    }
    std::fill(data + i, data + i + n, p);
}

void GPtrArray::InsertAt(int i, const GPtrArray& other) {
    if (other.size == 0 || &other == this) return;
    InsertAt(i, other.data[0], other.size);
    if (i < 0 || i >= size) return;
    std::copy(other.data, other.data + std::min(other.size, size - i), data + i);
}

void GPtrArray::RemoveAt(int i, int n) {
    if (i < 0 || n < 1 || i >= size) return;
    n = std::min(n, size - i);
    std::copy(data + i + n, data + size, data + i);
    size -= n;
}

void GPtrArray::RemoveAll() {
    data = nullptr;
    heap.reset();
    allocated = 0;
    size = 0;
    capacity = 0;
}

}  // namespace isolith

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
    heap.reset(new void*[static_cast<size_t>(n)]());
    allocated = n;
    return heap.get();
}

void GPtrArray::SetSize(int n, int newGrowBy) {
    if (newGrowBy != -1) growBy = newGrowBy;
    if (n < 0) return;
    if (n == 0) {
        RemoveAll();
        return;
    }
    void** data = Entries();
    if (!data) {
        Allocate(n);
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
    Entries()[i] = p;
}

void GPtrArray::InsertAt(int i, void* p, int n) {
    if (i < 0 || n < 1) return;
    if (i < size) {
        if (size > INT_MAX - n) return;
        const int oldSize = size;
        SetSize(size + n);
        void** data = Entries();
        std::copy_backward(data + i, data + oldSize, data + oldSize + n);
        std::fill(data + i, data + i + n, nullptr);
    } else {
        if (i > INT_MAX - n) return;
        SetSize(i + n);
    }
    // SetSize leaves the array as it was when it cannot grow (it throws).
    void** data = Entries();
    std::fill(data + i, data + i + n, p);
}

void GPtrArray::InsertAt(int i, const GPtrArray& other) {
    if (other.size == 0 || &other == this) return;
    InsertAt(i, other.GetAt(0), other.size);
    if (i < 0 || i >= size) return;
    void* const* from = other.heap ? other.heap.get() : &other.single;
    std::copy(from, from + std::min(other.size, size - i), Entries() + i);
}

void GPtrArray::RemoveAt(int i, int n) {
    if (i < 0 || n < 1 || i >= size) return;
    n = std::min(n, size - i);
    void** data = Entries();
    std::copy(data + i + n, data + size, data + i);
    size -= n;
}

void GPtrArray::RemoveAll() {
    heap.reset();
    allocated = 0;
    size = 0;
    capacity = 0;
}

}  // namespace isolith

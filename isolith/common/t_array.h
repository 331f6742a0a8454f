#pragma once

#include <algorithm>
#include <climits>
#include <memory>
#include <new>

namespace isolith {

// A typed pointer list with a fixed growth step. Its destructor destroys the
// elements still listed; lists that only point to elements are emptied with
// Clear before they go.
template <class T>
class GTArray {
public:
    explicit GTArray(int growthStep) : growth(growthStep) {}
    GTArray(const GTArray&) = delete;
    GTArray& operator=(const GTArray&) = delete;

    virtual ~GTArray() {
        for (int i = count - 1; i >= 0; --i) delete data[i];
    }

    int GetCount() const { return count; }
    int GetCapacity() const { return capacity; }
    // Entry i, or null when i is not an entry.
    T* GetAt(int i) const { return i >= 0 && i < count ? data[i] : nullptr; }

    // False (p not listed, the caller keeps it) when the storage cannot grow.
    bool Append(T* p) {
        if (count == capacity && !Grow(growth)) return false;
        data[count++] = p;
        return true;
    }

    // Room for n more entries; null when n < 1 or the storage cannot be had.
    // The block underneath at least doubles, so that a long list does not
    // copy itself on every step; the capacity grows by exactly n.
    T** Grow(int n) {
        if (n < 1 || capacity > INT_MAX - n) return nullptr;
        const int wanted = capacity + n;
        if (wanted > allocated) {
            const int block =
                static_cast<int>(std::max<long long>(wanted, std::min<long long>(2LL * allocated, INT_MAX)));
            std::unique_ptr<T*[]> grown(new (std::nothrow) T*[static_cast<size_t>(block)]);
            if (!grown) return nullptr;
            std::copy(data.get(), data.get() + count, grown.get());
            data = std::move(grown);
            allocated = block;
        }
        capacity = wanted;
        return data.get();
    }

    // Forgets the entries without destroying them.
    void Clear() {
        data.reset();
        count = 0;
        capacity = 0;
        allocated = 0;
    }

private:
    std::unique_ptr<T*[]> data;
    int count = 0;
    int capacity = 0;
    int allocated = 0;  // entries in the block underneath, capacity or more
    int growth;
};

}  // namespace isolith

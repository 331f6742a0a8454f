#pragma once

#include <memory>

namespace isolith {

// A growable array of untyped pointers with explicit size management. It
// never owns what its entries point to; classes deriving from it destroy
// their elements themselves.
class GPtrArray {
public:
    GPtrArray() = default;
    GPtrArray(const GPtrArray&) = delete;
    GPtrArray& operator=(const GPtrArray&) = delete;

    int GetSize() const { return size; }
    int GetCapacity() const { return capacity; }
    int GetGrowBy() const { return growBy; }

    // Entry i, or null when i is not an entry.
    void* GetAt(int i) const { return i >= 0 && i < size ? (heap ? heap[i] : single) : nullptr; }

    // growBy -1 keeps the stored step; a step of 0 chooses it from the size.
    // A negative size is ignored. std::bad_alloc when the array cannot grow;
    // it then stays as it was (so do the inserts, which grow through here).
    void SetSize(int n, int newGrowBy = -1);
    void SetAtGrow(int i, void* p);
    // Opens n places at i (appending when i is at or past the end) and puts
    // p in each of them.
    void InsertAt(int i, void* p, int n = 1);
    void InsertAt(int i, const GPtrArray& other);
    // Closes the gap; nothing is destroyed.
    void RemoveAt(int i, int n = 1);
    void RemoveAll();

private:
    // A capacity of one (a tree node's single item or child) lives in
    // `single` instead of on the heap; the capacities are the same.
    void** Allocate(int n);
    // The entries: the heap block when there is one, else `single` (null
    // before the first entry). Derived rather than stored, since every tree
    // node holds two arrays.
    void** Entries() { return heap ? heap.get() : allocated > 0 ? &single : nullptr; }

    std::unique_ptr<void*[]> heap;
    void* single = nullptr;
    int size = 0;
    int capacity = 0;
    int growBy = 0;
    int allocated = 0;  // entries in the block underneath, capacity or more
};

}  // namespace isolith

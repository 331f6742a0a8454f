#pragma once

#include <cstddef>
#include <vector>

namespace sparsegrid {

// The candidate buffer of a run: keeps the k best samples offered for one node,
// ranked by raised squared distance and then by stored position, so that the
// outcome does not depend on the order of the offers. This is exactly the set
// an insertion pass in stored order keeps: an earlier sample ranks first among
// equal distances, and a later one equal to the largest kept does not enter.
class NearestSelection {
public:
    struct Entry {
        double d2;
        int index;
    };

    // Reserves room for k entries once per run (may throw std::bad_alloc).
    explicit NearestSelection(int k);

    void Clear() {
        entries_.clear();
        ranked_ = false;
    }
    void Offer(double d2, int index) {
        // Most offers lose against the largest kept entry at once.
        if (Full() && d2 > WorstDistance()) return;
        if (sorted_) {
            InsertSorted({d2, index});
        } else {
            InsertHeap({d2, index});
        }
    }
    bool Full() const { return entries_.size() == capacity_; }
    // The largest kept distance; only meaningful when Full().
    double WorstDistance() const { return sorted_ ? entries_.back().d2 : entries_.front().d2; }

    // The kept entries in ascending rank; no further offers until Clear().
    const std::vector<Entry>& Ranked();

private:
    void InsertSorted(Entry e);
    void InsertHeap(Entry e);

    std::size_t capacity_;
    // A short list stays sorted (cheap, predictable shifts); a long one is a
    // max-heap on rank until Ranked().
    bool sorted_;
    bool ranked_ = false;
    std::vector<Entry> entries_;
};

}  // namespace sparsegrid

/*
 * Ranks offered entries by distance, then by index, and keeps the best k: a list of up to 32 stays
 * sorted, a longer one is a heap with its worst entry in front.
 */
#include "sparsegrid/candidates/nearest_selection.h"

#include <algorithm>

namespace sparsegrid {

namespace {
constexpr std::size_t kLongestSortedList = 32;

struct RanksBefore {
    bool operator()(const NearestSelection::Entry& a, const NearestSelection::Entry& b) const {
        return a.d2 < b.d2 || (a.d2 == b.d2 && a.index < b.index);
    }
};
}  // namespace

NearestSelection::NearestSelection(int k)
    : capacity_(static_cast<std::size_t>(k)), sorted_(capacity_ <= kLongestSortedList) {
    entries_.reserve(capacity_ + 1);
}

void NearestSelection::InsertSorted(Entry e) {
    // On equal distance the index decides: a full list ending in {4.0, 7} takes {4.0, 3} and
    // refuses {4.0, 9}.
    if (Full() && !RanksBefore()(e, entries_.back())) return;
    if (Full()) entries_.pop_back();
    entries_.push_back(e);
    std::size_t at = entries_.size() - 1;
    for (; at > 0 && RanksBefore()(e, entries_[at - 1]); --at) entries_[at] = entries_[at - 1];
    entries_[at] = e;
}

void NearestSelection::InsertHeap(Entry e) {
    if (entries_.size() < capacity_) {
        entries_.push_back(e);
        std::push_heap(entries_.begin(), entries_.end(), RanksBefore());
    } else if (RanksBefore()(e, entries_.front())) {
        std::pop_heap(entries_.begin(), entries_.end(), RanksBefore());
        entries_.back() = e;
        std::push_heap(entries_.begin(), entries_.end(), RanksBefore());
    }
}

const std::vector<NearestSelection::Entry>& NearestSelection::Ranked() {
    // sort_heap needs a heap and leaves a sorted list, so ranked_ keeps a second call from sorting
    // again.
    if (!sorted_ && !ranked_) std::sort_heap(entries_.begin(), entries_.end(), RanksBefore());
    ranked_ = true;
    return entries_;
}

}  // namespace sparsegrid

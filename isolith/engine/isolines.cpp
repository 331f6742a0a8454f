#include "isolith/engine/isolines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <new>

namespace isolith {

GIsoline::~GIsoline() {
    for (int i = 0; i < GetSize(); ++i) delete Piece(i);
}

int GIsoline::AddLine(std::unique_ptr<GLine> piece) {
    const int index = GetSize();
    InsertAt(index, piece.get());
    static_cast<void>(piece.release());  // the isoline owns it from here
    return index;
}

GIsolines::~GIsolines() {
    for (int i = 0; i < GetSize(); ++i) delete Isoline(i);
}

void GIsolines::TakeInLevelOrder(std::vector<std::unique_ptr<GIsoline>>& byLevel) {
    // Put in one at a time, a level that is not a number would go in front
    // of everything, and the numbers after it would gather in front of it,
    // sorted. So the levels fall into runs, each begun by such a level (the
    // first by the start): the runs come out the last first, each sorted on
    // its own (equal levels the later first) and followed by the level that
    // began it. A sort per run spares the quadratic cost of putting each
    // isoline in front of the rest.
    std::vector<size_t> order;
    order.reserve(byLevel.size());
    const auto before = [&byLevel](size_t a, size_t b) {
        const double la = byLevel[a]->level, lb = byLevel[b]->level;
        return la < lb || (la == lb && a > b);
    };
    for (size_t end = byLevel.size();;) {
        size_t start = end;
        while (start > 0 && !std::isnan(byLevel[start - 1]->level)) --start;
        const size_t run = order.size();
        for (size_t i = start; i < end; ++i) order.push_back(i);
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(run), order.end(), before);
        if (start == 0) break;
        order.push_back(start - 1);
        end = start - 1;
    }
    if (order.size() > static_cast<size_t>(INT_MAX)) throw std::bad_alloc();
    SetSize(static_cast<int>(order.size()));
    // Nothing below allocates: every isoline changes owner.
    for (size_t k = 0; k < order.size(); ++k) SetAtGrow(static_cast<int>(k), byLevel[order[k]].release());
    byLevel.clear();
}

}  // namespace isolith

#pragma once

#include <memory>
#include <vector>

#include "isolith/engine/line.h"
#include "isolith/common/ptr_array.h"

namespace isolith {

// The isoline pieces of one level, owned.
class GIsoline : public GPtrArray {
public:
    explicit GIsoline(double isolineLevel = 0.0) : level(isolineLevel) {}
    virtual ~GIsoline();

    // Takes ownership; returns the piece's index.
    int AddLine(std::unique_ptr<GLine> piece);
    GLine* Piece(int i) const { return static_cast<GLine*>(GetAt(i)); }

    double level;
};

// Every level's isoline, owned, in ascending order of level.
class GIsolines : public GPtrArray {
public:
    GIsolines() = default;
    virtual ~GIsolines();

    // Takes the isolines of a calculation, given in the order of its levels,
    // into this empty collection, in the order that putting each in turn in
    // front of the first isoline whose level is not lower would give:
    // ascending levels, equal levels the later first. That rule also places
    // a level that is not a number: in front of all before it, and all after
    // it go in front of it again. std::bad_alloc leaves the collection empty
    // and the isolines with the caller.
    void TakeInLevelOrder(std::vector<std::unique_ptr<GIsoline>>& byLevel);
    GIsoline* Isoline(int i) const { return static_cast<GIsoline*>(GetAt(i)); }
};

}  // namespace isolith

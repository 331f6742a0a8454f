#pragma once

#include <memory>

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

    // In front of the first isoline whose level is not lower, or at the
    // end; returns the position.
    int InsertSorted(std::unique_ptr<GIsoline> isoline);
    GIsoline* Isoline(int i) const { return static_cast<GIsoline*>(GetAt(i)); }
};

}  // namespace isolith

#pragma once

#include "isolith/axes/axis.h"
#include "isolith/axes/drawable.h"
#include "isolith/common/ptr_array.h"

namespace isolith {

class GCanvas;

// The axes of the plot, at most one per side, owned and kept in the order in
// which they were added. Calculating the set reserves their margins on the
// canvas and widens its normalised limits to the outer edges of the left and
// right axis areas, where a legend drawn afterwards then stands.
class GAxis : public GPtrArray, public G2D {
public:
    GAxis() = default;
    // Deletes the axes from the last to the first.
    ~GAxis() override;

    int Count() const { return GetSize(); }
    GAxe* AxisAt(int i) const { return static_cast<GAxe*>(GetAt(i)); }

    // A new axis with initial settings on the named side, replacing the axis
    // that side had; its side code, or -1 for a name that is no side.
    int AddAxis(const char* sideName);
    GAxe* FindAxis(int sideCode) const;
    void RemoveAxes(int sideCode);

    // Places every axis on the canvas's limits and applies their margins.
    void Calculate(GCanvas& canvas);
    void ApplyMargins(GCanvas& canvas, const WorldRect& plot);
    void DrawAxes(GCanvas& canvas);

private:
    // Calls f with every axis in list order.
    template <class F>
    void ForEachAxis(F f) const {
        for (int i = 0; i < Count(); ++i)
            if (GAxe* axis = AxisAt(i)) f(*axis);
    }
};

}  // namespace isolith

#pragma once

#include "isolith/common/world_rect.h"

namespace isolith {

// Base of the drawable items (axes, the axis set, text items): a visible flag
// and a world rectangle of bounds; owners delete items through this base.
class G2D {
public:
    G2D() = default;
    virtual ~G2D() = default;
    G2D(const G2D&) = delete;
    G2D& operator=(const G2D&) = delete;

    virtual void GetBounds(double& xMin, double& yMin, double& xMax, double& yMax) const;
    // Widens the caller's rectangle so that it includes the item.
    virtual void ExtendBounds(double& xMin, double& yMin, double& xMax, double& yMax) const;

    int visible = 1;
    WorldRect bounds;
};

}  // namespace isolith

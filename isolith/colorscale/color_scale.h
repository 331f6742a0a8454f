#pragma once

namespace isolith {

// Placeholder until this subsystem lands: the working object can own one.
class GColorScale {
public:
    virtual ~GColorScale() = default;
};

}  // namespace isolith

#pragma once

namespace isolith {

// Placeholder until this subsystem lands: the working object can own one.
class GAxis {
public:
    virtual ~GAxis() = default;
};

}  // namespace isolith

#pragma once

namespace isolith {

// Placeholder until this subsystem lands: the working object can own one.
class GCanvas {
public:
    virtual ~GCanvas() = default;
};

}  // namespace isolith

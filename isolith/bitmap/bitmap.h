#pragma once

namespace isolith {

// Placeholder until this subsystem lands: the working object can own one.
class GBitmap {
public:
    virtual ~GBitmap() = default;
};

}  // namespace isolith

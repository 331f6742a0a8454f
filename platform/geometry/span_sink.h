// Geometry hands its pixels on as horizontal spans [x0, x1) of one row.
// Columns may lie anywhere in 64 bits; rows lie inside the target's box.
#pragma once

#include <cstdint>

namespace gdi {
namespace detail {

class SpanSink {
public:
    virtual void span(int y, std::int64_t x0, std::int64_t x1) = 0;

protected:
    ~SpanSink() = default;
};

}  // namespace detail
}  // namespace gdi

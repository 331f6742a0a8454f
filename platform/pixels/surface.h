// The pixels of a bitmap: an owned, zero-filled block in DIB layout with
// its colour table and masks. Sizes are checked before anything is
// allocated.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pixels/pixel_view.h"

namespace gdi {
namespace detail {

class Surface {
public:
    // height < 0 stores rows top-down. Fails (null) for a size or depth out of
    // range, or when the memory cannot be obtained.
    static std::unique_ptr<Surface> create(int width, int height, int bpp, const DWORD* masks,
                                           std::vector<RGBQUAD> table);

    PixelView view();
    int width() const { return width_; }
    int height() const { return height_; }  // always positive
    int bpp() const { return bpp_; }
    bool bottomUp() const { return bottomUp_; }
    std::int64_t stride() const { return stride_; }
    std::size_t byteSize() const { return static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_); }
    BYTE* bits() { return bits_.get(); }
    const DWORD* masks() const { return masks_; }
    bool hasMasks() const { return masks_[0] != 0 || masks_[1] != 0 || masks_[2] != 0; }
    const std::vector<RGBQUAD>& table() const { return table_; }
    void setTableEntries(std::size_t start, const RGBQUAD* entries, std::size_t count);

private:
    Surface() = default;
    std::unique_ptr<BYTE[]> bits_;
    int width_ = 0;
    int height_ = 0;
    int bpp_ = 0;
    std::int64_t stride_ = 0;
    bool bottomUp_ = true;
    DWORD masks_[3] = {0, 0, 0};
    std::vector<RGBQUAD> table_;
    ColorMatcher matcher_;
};

// The largest pixel block we allocate: what a DIB header's size field holds.
constexpr std::int64_t kMaxSurfaceBytes = 0x7FFFFFFF;

}  // namespace detail
}  // namespace gdi

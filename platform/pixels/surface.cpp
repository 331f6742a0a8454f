/*
 * Builds the pixel store behind a bitmap and lends it out as a PixelView. Creation checks the
 * format and size, then allocates, and returns null on a failed check or a failed block
 * allocation. Views borrow the surface's memory, so they must not outlive it.
 */
#include "platform/pixels/surface.h"

#include <algorithm>
#include <new>

namespace gdi {
namespace detail {

std::unique_ptr<Surface> Surface::create(int width, int height, int bpp, const DWORD* masks,
                                         std::vector<RGBQUAD> table) {
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return nullptr;
    // INT32_MIN has no positive int counterpart, so its row count could not be kept in height_.
    if (width <= 0 || height == 0 || height == INT32_MIN) return nullptr;
    const std::int64_t rows = height < 0 ? -std::int64_t{height} : height;
    const std::int64_t stride = dibStride(width, bpp);
    // Both factors are below 2^31, so the product fits in 64 bits.
    if (stride == 0 || stride * rows > kMaxSurfaceBytes) return nullptr;
    std::unique_ptr<Surface> surface(new (std::nothrow) Surface());
    if (!surface) return nullptr;
    surface->bits_.reset(new (std::nothrow) BYTE[static_cast<std::size_t>(stride * rows)]());
    if (!surface->bits_) return nullptr;
    surface->width_ = width;
    // A height of -5 is kept as 5 rows with bottomUp_ false.
    surface->height_ = static_cast<int>(rows);
    surface->bpp_ = bpp;
    surface->stride_ = stride;
    surface->bottomUp_ = height > 0;
    if (masks != nullptr && (bpp == 16 || bpp == 32)) std::copy(masks, masks + 3, surface->masks_);
    if (bpp <= 8) {
        // Pads with black or cuts to exactly 2^bpp entries, 16 at 4 bpp, so every index a pixel
        // can hold has an entry.
        table.resize(std::size_t{1} << bpp, RGBQUAD{0, 0, 0, 0});
        surface->table_ = std::move(table);
    }
    return surface;
}

PixelView Surface::view() {
    PixelView v;
    v.bits = bits_.get();
    v.width = width_;
    v.height = height_;
    v.bpp = bpp_;
    v.stride = static_cast<std::ptrdiff_t>(stride_);
    v.bottomUp = bottomUp_;
    std::copy(masks_, masks_ + 3, v.masks);
    v.table = table_.empty() ? nullptr : table_.data();
    v.tableSize = static_cast<int>(table_.size());
    v.matcher = &matcher_;
    return v;
}

void Surface::setTableEntries(std::size_t start, const RGBQUAD* entries, std::size_t count) {
    if (start >= table_.size()) return;
    // With 16 entries, start 14 and count 5, only 2 are written.
    count = std::min(count, table_.size() - start);
    std::copy(entries, entries + count, table_.begin() + static_cast<std::ptrdiff_t>(start));
    matcher_.reset();
}

}  // namespace detail
}  // namespace gdi

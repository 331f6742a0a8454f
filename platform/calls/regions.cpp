// Region objects and the clip region of a context.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/gdi.h"
#include "platform/objects/objects.h"
#include "platform/geometry/polygon_scan.h"

namespace gdi {
namespace detail {
namespace {

// A region of sloped edges takes memory in proportion to its height, so a
// polygon region taller than this is refused rather than taking gigabytes.
// Surfaces are far smaller.
constexpr std::int64_t kPolygonRegionRows = 1 << 20;

// Builds regions, combines and queries them, and maintains the clip of a context. For polygons,
// this sink gathers the span ends of one row and passes them to the region builder as a band one
// row high when the row changes, so spans have to arrive grouped by row; finish flushes the last
// row. Clip changes all end in selectClip, which stores a copy and refreshes the visible region.
// The difference matters to callers: GetClipRgn reads the clip as it was set, while GetClipBox
// reads the visible part, already cut to the surface.
class RegionSpans final : public SpanSink {
public:
    void span(int y, std::int64_t x0, std::int64_t x1) override {
        if (y != row_) flush();
        row_ = y;
        ends_.push_back(clampToInt(x0));
        ends_.push_back(clampToInt(x1));
    }
    Region finish() {
        flush();
        return builder_.finish();
    }

private:
    void flush() {
        if (!ends_.empty()) builder_.addBand(row_, row_ + 1, ends_.data(), ends_.size());
        ends_.clear();
    }
    Region::Builder builder_;
    std::vector<int> ends_;
    int row_ = 0;
};

HRGN addRegion(Region region) {
    auto object = std::make_unique<RegionObject>();
    object->region = std::move(region);
    return static_cast<HRGN>(objects().add(std::move(object)));
}

// What a context without a clip region may draw on.
Region unclipped(const DCObject& dc) {
    const Surface* surface = surfaceOf(dc);
    return surface != nullptr ? Region::rect(0, 0, surface->width(), surface->height()) : Region();
}

}  // namespace

// A null region removes clipping, which is not the same as an empty region, which hides
// everything. Without a clip the result is SIMPLEREGION, even for a context that has no surface.
int selectClip(DCObject& dc, const Region* region) {
    if (region != nullptr) {
        dc.clip = *region;
    } else {
        dc.clip.reset();
    }
    updateVisible(dc);
    return dc.clip ? dc.clip->complexity() : SIMPLEREGION;
}

}  // namespace detail

using namespace detail;

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    Guard guard(gdiLock());
    return addRegion(Region::rect(left, top, right, bottom));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    if (rect == nullptr) return nullptr;
    // The lock is left to CreateRectRgn, which takes it itself.
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

// Any fill mode other than WINDING fills by the alternate rule.
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (points == nullptr || count < 0) return nullptr;
    // Only the vertical extent is needed, so points are compared by y alone. With a count of zero
    // both iterators equal the end and must not be dereferenced, hence the check below; the region
    // then comes out empty.
    const auto [low, high] =
        std::minmax_element(points, points + count, [](const POINT& a, const POINT& b) { return a.y < b.y; });
    RegionSpans spans;
    if (count > 0) {
        // The subtraction is done in 64 bits because two int coordinates can lie further apart
        // than an int can hold.
        if (std::int64_t{high->y} - low->y > kPolygonRegionRows) return nullptr;
        scanPolygon(points, static_cast<std::size_t>(count), fillMode, low->y, high->y, spans);
    }
    Region region = spans.finish();
    // The scan above works on local data only, so the lock is taken just for adding the finished
    // object.
    Guard guard(gdiLock());
    return addRegion(std::move(region));
}

// The destination must already exist, since its contents are replaced rather than a new handle
// made. It may also be one of the sources, because the combination is complete before it is
// assigned. On an error it keeps its old contents.
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
    Guard guard(gdiLock());
    RegionObject* dest = lookup<RegionObject>(destination);
    const RegionObject* a = lookup<RegionObject>(source1);
    if (dest == nullptr || a == nullptr || mode < RGN_AND || mode > RGN_COPY) return ERROR;
    // A copy uses only the first source, so the second handle is not even looked up and may be
    // null.
    if (mode == RGN_COPY) {
        dest->region = a->region;
    } else {
        const RegionObject* b = lookup<RegionObject>(source2);
        if (b == nullptr) return ERROR;
        dest->region = Region::combine(a->region, b->region, mode);
    }
    return dest->region.complexity();
}

int OffsetRgn(HRGN region, int dx, int dy) {
    Guard guard(gdiLock());
    RegionObject* object = lookup<RegionObject>(region);
    if (object == nullptr) return ERROR;
    object->region.offset(dx, dy);
    return object->region.complexity();
}

int GetRgnBox(HRGN region, LPRECT box) {
    Guard guard(gdiLock());
    const RegionObject* object = lookup<RegionObject>(region);
    if (object == nullptr || box == nullptr) return ERROR;
    *box = object->region.box();
    return object->region.complexity();
}

BOOL PtInRegion(HRGN region, int x, int y) {
    Guard guard(gdiLock());
    const RegionObject* object = lookup<RegionObject>(region);
    return object != nullptr && object->region.contains(x, y) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
    Guard guard(gdiLock());
    const RegionObject* p = lookup<RegionObject>(a);
    const RegionObject* q = lookup<RegionObject>(b);
    // ERROR is zero, the same as FALSE, so a bad handle reads as not equal.
    if (p == nullptr || q == nullptr) return ERROR;
    return p->region == q->region ? TRUE : FALSE;
}

int SelectClipRgn(HDC dc, HRGN region) {
    return ExtSelectClipRgn(dc, region, RGN_COPY);
}

// Combines a region with the current clip, or replaces the clip when the mode is RGN_COPY.
int ExtSelectClipRgn(HDC dc, HRGN region, int mode) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || mode < RGN_AND || mode > RGN_COPY) return ERROR;
    const RegionObject* object = lookup<RegionObject>(region);
    // A null handle is a valid request to remove the clip, while a non-null handle that names no
    // region is an error. Without this test, a stale handle would silently remove clipping.
    if (region != nullptr && object == nullptr) return ERROR;
    if (mode == RGN_COPY) return selectClip(*context, object != nullptr ? &object->region : nullptr);
    if (object == nullptr) return ERROR;  // only a copy may remove clipping
    // An unclipped context needs a concrete region to combine with, so the whole surface stands
    // in. On a 100 by 50 bitmap, RGN_DIFF with (0,0)-(40,50) leaves (40,0)-(100,50). Without a
    // surface the starting region is empty.
    const Region current = context->clip ? *context->clip : unclipped(*context);
    const Region combined = Region::combine(current, object->region, mode);
    return selectClip(*context, &combined);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr) return ERROR;
    const Region current = context->clip ? *context->clip : unclipped(*context);
    const Region combined = Region::combine(current, Region::rect(left, top, right, bottom), RGN_AND);
    // Once this has run the context has an explicit clip, even if the rectangle covered the whole
    // surface.
    return selectClip(*context, &combined);
}

int GetClipRgn(HDC dc, HRGN region) {
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    RegionObject* object = lookup<RegionObject>(region);
    if (context == nullptr || object == nullptr) return -1;
    // Zero means that no clip is set, and the caller's region is left as it was; -1 is kept for
    // bad handles.
    if (!context->clip) return 0;
    object->region = *context->clip;
    return 1;
}

int GetClipBox(HDC dc, LPRECT box) {
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || box == nullptr) return ERROR;
    *box = context->visible.box();
    return context->visible.complexity();
}

}  // namespace gdi

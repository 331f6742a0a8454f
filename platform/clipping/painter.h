// The one place that applies clipping: every pixel that drawing touches
// passes through a Painter, which cuts spans by the context's visible
// region (clip region within the bitmap) and hands the pieces to the
// bitmap's pixel format.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/objects/objects.h"
#include "platform/pixels/pixel_view.h"
#include "platform/geometry/span_sink.h"

namespace gdi {
namespace detail {

class Painter {
public:
    explicit Painter(DCObject& dc);

    bool active() const { return active_; }
    // The bounding box of what may be painted.
    const RECT& box() const { return box_; }
    const PixelView& view() const { return view_; }

    // Calls piece(x0, x1) for each visible part of [x0, x1) in row y.
    template <class Piece>
    void forEachPiece(int y, std::int64_t x0, std::int64_t x1, Piece&& piece) {
        if (!active_ || y < box_.top || y >= box_.bottom) return;
        x0 = std::max<std::int64_t>(x0, box_.left);
        x1 = std::min<std::int64_t>(x1, box_.right);
        if (x0 >= x1) return;
        if (simple_) {
            piece(static_cast<int>(x0), static_cast<int>(x1));
            return;
        }
        hint_ = visible_->bandAt(y, hint_);
        if (hint_ < 0) return;
        const Region::Band& band = visible_->bands()[static_cast<std::size_t>(hint_)];
        const int* ends = visible_->ends(band);
        for (std::uint32_t k = 0; k < band.count; k += 2) {
            if (ends[k] >= x1) break;
            const std::int64_t a = std::max<std::int64_t>(x0, ends[k]);
            const std::int64_t b = std::min<std::int64_t>(x1, ends[k + 1]);
            if (a < b) piece(static_cast<int>(a), static_cast<int>(b));
        }
    }

    void fill(int y, std::int64_t x0, std::int64_t x1, COLORREF color) { fillStored(y, x0, x1, view_.encode(color)); }
    // With the colour already in the pixel format's stored form.
    void fillStored(int y, std::int64_t x0, std::int64_t x1, std::uint32_t value) {
        forEachPiece(y, x0, x1, [&](int a, int b) { view_.fillStored(y, a, b, value); });
    }
    // coverage[k] belongs to pixel x0 + k.
    void blend(int y, std::int64_t x0, const BYTE* coverage, int n, COLORREF color) {
        forEachPiece(y, x0, x0 + n, [&](int a, int b) { view_.blend(y, a, b - a, coverage + (a - x0), color); });
    }

private:
    PixelView view_;
    const Region* visible_ = nullptr;
    RECT box_{0, 0, 0, 0};
    int hint_ = -1;
    bool active_ = false;
    bool simple_ = false;  // the visible region is its box
};

// Paints every span it receives in one colour.
class SolidSpans final : public SpanSink {
public:
    SolidSpans(Painter& painter, COLORREF color) : painter_(painter), value_(painter.view().encode(color)) {}
    void span(int y, std::int64_t x0, std::int64_t x1) override { painter_.fillStored(y, x0, x1, value_); }

private:
    Painter& painter_;
    std::uint32_t value_;
};

}  // namespace detail
}  // namespace gdi

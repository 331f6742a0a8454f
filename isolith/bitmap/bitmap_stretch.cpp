#include "isolith/bitmap/bitmap_stretch.h"

#include <cstdlib>

#include "isolith/canvas/pixel_math.h"

namespace isolith {

namespace {

// One axis of the stretch: destination start and size, source start and size,
// destination pixels per source pixel and half of that span, rounded. The
// source start of the row axis is counted from the bottom of the stored image,
// so trimming moves both axes' starts the same way.
struct StretchAxis {
    std::int64_t dest;
    std::int64_t destSize;
    std::int64_t source;
    std::int64_t sourceSize;
    std::int64_t perSource;
    std::int64_t halfSpan;

    StretchAxis(std::int64_t destStart, std::int64_t destEnd, std::int64_t sourceStart, std::int64_t sourceSpan)
        : dest(destStart),
          destSize(std::llabs(destEnd - destStart) + 1),
          source(sourceStart),
          sourceSize(std::llabs(sourceSpan) + 1),
          perSource(destSize / sourceSize),
          // trunc(k * 0.5 + 0.5) for a count k >= 0
          halfSpan((perSource + 1) / 2) {}

    bool Magnified() const { return halfSpan > 1; }

    // Drop the first and the last source pixel and move the destination in by
    // half a source pixel's span. A part of one or two pixels keeps them: the
    // trim must not leave an empty (or negative) source.
    void Trim() {
        if (sourceSize < 3) return;
        dest += halfSpan;
        destSize -= perSource;
        source += 1;
        sourceSize -= 2;
    }
};

}  // namespace

StretchArgs StretchImagePart(StretchVariant variant, const CanvasPixelRect& dest, ImagePixel source0,
                             ImagePixel source1, int imageHeight) {
    const std::int64_t x0 = source0.x, y0 = source0.y, x1 = source1.x, y1 = source1.y;
    StretchAxis x(dest.left, dest.right, x0, x1 - x0);
    StretchAxis y(dest.top, dest.bottom, imageHeight - y1 - 1, y1 - y0);
    if (variant == StretchVariant::Tall) {
        x.Trim();
        y.Trim();
    }
    if (x.Magnified()) x.Trim();
    if (y.Magnified()) y.Trim();
    return {SaturatingInt(x.dest),   SaturatingInt(y.dest),   SaturatingInt(x.destSize),   SaturatingInt(y.destSize),
            SaturatingInt(x.source), SaturatingInt(y.source), SaturatingInt(x.sourceSize), SaturatingInt(y.sourceSize)};
}

}  // namespace isolith

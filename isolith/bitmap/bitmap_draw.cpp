#include "isolith/bitmap/bitmap_draw.h"

#include <algorithm>

#include "isolith/bitmap/bitmap.h"
#include "isolith/canvas/canvas.h"
#include "isolith/canvas/pixel_math.h"

namespace isolith {

namespace {

// A blit of the upright image turned into the blit of its mirror image along
// one axis: the same destination pixels, given as a negative extent that runs
// back from the last of them, that pixel included (the stretched blit mirrors
// an axis whose destination and source extents differ in sign).
void MirrorDestination(int& start, int& size) {
    start = SaturatingInt(std::int64_t{start} + size - 1);
    size = -size;
}

// One axis of the placement, in image edge indices: edge i is the side of
// pixel i that faces pixel 0. Upright, the image spans the canvas from edge 0
// to edge size - 1, the near side of its last pixel. Mirrored (columns running
// right to left, or rows bottom to top, on the canvas) the pixel nearest the
// canvas origin is the last one, whose canvas-near side is edge size, and the
// far one is pixel 0, whose canvas-near side is edge 1.
struct PlacementAxis {
    bool mirrored;
    int nearEdge;
    int farEdge;

    PlacementAxis(std::int64_t canvasOfFirstPixel, std::int64_t canvasOfLastPixel, int size)
        : mirrored(canvasOfFirstPixel > canvasOfLastPixel),
          nearEdge(mirrored ? size : 0),
          farEdge(mirrored ? 1 : size - 1) {}

    // The image pixel whose canvas-near side lies at edge e.
    int PixelAt(int e) const { return mirrored ? std::max(e - 1, 0) : e; }
};

}  // namespace

std::optional<StretchArgs> PlaceOnCanvas(const GBitmap& image, const GCanvas& canvas) {
    const GBitmapLocation& location = image.Location();
    const int width = image.Width(), height = image.Height();
    const WorldPoint firstPixel = location.PixelToWorld(0, 0);
    const WorldPoint lastPixel = location.PixelToWorld(width - 1, height - 1);
    const PlacementAxis ax(canvas.PixelX(firstPixel.x), canvas.PixelX(lastPixel.x), width);
    const PlacementAxis ay(canvas.PixelY(firstPixel.y), canvas.PixelY(lastPixel.y), height);
    const WorldPoint nearCorner = location.PixelToWorld(ax.nearEdge, ay.nearEdge);
    const WorldPoint farCorner = location.PixelToWorld(ax.farEdge, ay.farEdge);
    const std::int64_t x0 = canvas.PixelX(nearCorner.x), y0 = canvas.PixelY(nearCorner.y);
    const std::int64_t x1 = canvas.PixelX(farCorner.x), y1 = canvas.PixelY(farCorner.y);

    const PixelRect limits = canvas.GetLimitsPixelRect();
    if (x0 > limits.right || x1 < limits.left || y0 > limits.bottom || y1 < limits.top) return std::nullopt;
    const CanvasPixelRect dest{std::max<std::int64_t>(limits.left, x0), std::max<std::int64_t>(limits.top, y0),
                               std::min<std::int64_t>(limits.right, x1), std::min<std::int64_t>(limits.bottom, y1)};
    // The clipped corners lie within the limits rectangle: they are ints.
    const ImagePixel nearSource = location.WorldToPixel(
        {canvas.CoordinateX(static_cast<int>(dest.left)), canvas.CoordinateY(static_cast<int>(dest.top))}, width,
        height);
    const ImagePixel farSource = location.WorldToPixel(
        {canvas.CoordinateX(static_cast<int>(dest.right)), canvas.CoordinateY(static_cast<int>(dest.bottom))}, width,
        height);
    // The stretch works on the upright source rectangle.
    const int nearX = ax.PixelAt(nearSource.x), farX = ax.PixelAt(farSource.x);
    const int nearY = ay.PixelAt(nearSource.y), farY = ay.PixelAt(farSource.y);
    const ImagePixel source0{std::min(nearX, farX), std::min(nearY, farY)};
    const ImagePixel source1{std::max(nearX, farX), std::max(nearY, farY)};

    const StretchVariant variant =
        dest.right - dest.left > dest.bottom - dest.top ? StretchVariant::Wide : StretchVariant::Tall;
    StretchArgs args = StretchImagePart(variant, dest, source0, source1, height);
    if (ax.mirrored) MirrorDestination(args.destX, args.destWidth);
    if (ay.mirrored) MirrorDestination(args.destY, args.destHeight);
    return args;
}

void GBitmap::Draw(const GCanvas& canvas) const {
    const gdi::HDC dc = canvas.GetDC();
    if (!dc || !block_.Exists()) return;
    // The image's palette goes in as a background palette for the blit only.
    gdi::HPALETTE displaced = nullptr;
    if (palette_) {
        displaced = gdi::SelectPalette(dc, palette_.Handle(), gdi::TRUE);
        gdi::RealizePalette(dc);
    }
    if (const std::optional<StretchArgs> blit = PlaceOnCanvas(*this, canvas)) {
        gdi::RealizePalette(dc);
        const int previousMode = gdi::SetStretchBltMode(dc, gdi::COLORONCOLOR);
        // 32-bit images have no colour table, so only 8-bit ones read it as
        // palette indices.
        const gdi::UINT usage = colorTableKind_ == ColorTableKind::PaletteIndices && block_.ColorTableEntries() > 0
                                    ? gdi::DIB_PAL_COLORS
                                    : gdi::DIB_RGB_COLORS;
        gdi::StretchDIBits(dc, blit->destX, blit->destY, blit->destWidth, blit->destHeight, blit->sourceX,
                           blit->sourceRow, blit->sourceWidth, blit->sourceHeight, block_.Pixels(), block_.Info(),
                           usage, rasterOperation_);
        if (previousMode) gdi::SetStretchBltMode(dc, previousMode);
    }
    if (displaced) {
        gdi::SelectPalette(dc, displaced, gdi::TRUE);
        gdi::RealizePalette(dc);
    }
}

}  // namespace isolith

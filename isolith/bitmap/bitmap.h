#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "isolith/bitmap/bitmap_location.h"
#include "isolith/bitmap/image_file_kind.h"
#include "isolith/bitmap/logical_palette.h"
#include "isolith/bitmap/pixel_block.h"
#include "platform/gdi.h"

namespace isolith {

class GCanvas;
class LoadCancel;

// How the drawing reads the colour table of an image below 16 bits per pixel.
enum class ColorTableKind : std::uint32_t {
    Colors = 0,          // blue, green, red and a fourth byte per entry
    PaletteIndices = 1,  // 16-bit indices into the selected logical palette
};

// A background image: a device-independent bitmap read from a JPEG or PNG
// file, with a logical palette when its pixels are palette indices, tied to
// world coordinates by two reference points. A width of at least 1 means an
// image is loaded.
class GBitmap {
public:
    explicit GBitmap(ImageLimits limits = {});
    // Reads the file if it is a regular file whose extension is "jpg" or
    // "png" (in any case); without an image otherwise. Either way the
    // placement is the default for the image's size. A request of `cancel`
    // seen while the file is read leaves no image.
    explicit GBitmap(const char* path, ImageLimits limits = {}, const LoadCancel* cancel = nullptr);
    GBitmap(const GBitmap&) = delete;
    GBitmap& operator=(const GBitmap&) = delete;

    // Reads an open file with the reader of `kind`, then sets the default
    // placement. A file that cannot be read, or a read that `cancel` (may be
    // null) asks to stop, leaves no image.
    void Read(std::FILE* file, ImageFileKind kind, const LoadCancel* cancel = nullptr);

    // A zero-filled image of the given size and depth in place of the current
    // one; false, and no image, when the size is beyond the limits or memory
    // is short.
    bool Create(int width, int height, int bitsPerPixel) noexcept;
    // Drops the pixel block and the palette; the colour table kind returns to
    // its initial palette indices.
    void Release() noexcept;
    bool Contains(int x, int y) const { return 0 <= x && x < Width() && 0 <= y && y < Height(); }

    // Makes the logical palette and fills the colour table with palette
    // indices (entry i holds i); false, and no palette, when it cannot be made.
    bool MakePalette(int count, const std::uint8_t* red, const std::uint8_t* green = nullptr,
                     const std::uint8_t* blue = nullptr) noexcept;
    void SetColorTableKind(ColorTableKind kind) { colorTableKind_ = kind; }

    int Width() const { return block_.Width(); }
    int Height() const { return block_.Height(); }
    int BitsPerPixel() const { return block_.BitsPerPixel(); }
    bool HasImage() const { return Width() >= 1; }
    const ImageLimits& Limits() const { return limits_; }
    const GPixelBlock& Block() const { return block_; }
    GPixelBlock& Block() { return block_; }
    gdi::HPALETTE Palette() const { return palette_.Handle(); }
    ColorTableKind GetColorTableKind() const { return colorTableKind_; }

    // Placement (reference points) and drawing: bitmap_draw.cpp.
    void SetLocate(ImagePixel p1, ImagePixel p2, WorldPoint w1, WorldPoint w2) { location_.Set(p1, p2, w1, w2); }
    const GBitmapLocation& Location() const { return location_; }
    // Draws the part of the image inside the canvas's world limits on the
    // canvas's current device context; nothing without a context.
    void Draw(const GCanvas& canvas) const;

private:
    ImageLimits limits_;
    GPixelBlock block_;
    GLogicalPalette palette_;
    ColorTableKind colorTableKind_ = ColorTableKind::PaletteIndices;
    gdi::DWORD rasterOperation_ = gdi::SRCCOPY;
    GBitmapLocation location_;
};

// ContourBitmapLoad: the current bitmap is discarded first, in every case, so
// a load that fails leaves none. 0 when the file gave an image, else -1: also
// when `cancel` is requested before the load or while the file is read.
int LoadBitmap(std::unique_ptr<GBitmap>& bitmap, const char* path, const LoadCancel& cancel);

}  // namespace isolith

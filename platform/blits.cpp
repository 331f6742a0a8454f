// Block transfers: pattern fills, copies between contexts, stretched DIB
// output and alpha blending. Each maps destination pixels to source pixels
// (nearest, by pixel centres) and writes through the destination Painter.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dib_format.h"
#include "platform/gdi.h"
#include "platform/objects.h"
#include "platform/painter.h"

namespace gdi {
namespace detail {
namespace {

// Holds the product in sourceOffset with ample room for 32-bit extents. __extension__ keeps a
// pedantic build from warning about the non-standard type.
__extension__ typedef __int128 Wide;

// A rectangle given by origin and signed extent, as the blit functions take
// it: a negative extent runs left of (or above) the origin and mirrors.
struct Extent {
  std::int64_t origin;
  std::int64_t size;  // positive after normalising
  bool mirrored;
};

// The origin itself is outside a negative extent: origin 10 with size -4 becomes 6 with size 4,
// the pixels 6 to 9. In 64 bits even the smallest int can be negated.
Extent normalise(std::int64_t origin, std::int64_t size) {
  if (size < 0) return Extent{origin + size, -size, true};
  return Extent{origin, size, false};
}

// Source coordinate of destination offset j in [0, dest.size): the source
// pixel under the destination pixel's centre.
std::int64_t sourceOffset(std::int64_t j, const Extent& dest, const Extent& source, bool mirror) {
  // Doubling both sides keeps the half-pixel centre in whole numbers. Shrinking 4 pixels to 2
  // takes 1 and 3; stretching 2 to 4 takes 0, 0, 1, 1. As 2j + 1 is below 2 * dest.size, k stays
  // below source.size. dest.size must not be 0.
  const std::int64_t k =
      static_cast<std::int64_t>((Wide{2 * j + 1} * source.size) / (Wide{2} * dest.size));
  return source.origin + (mirror ? source.size - 1 - k : k);
}

// Copies the source rectangle onto the destination rectangle through the
// painter. Source pixels outside the source view are left unpainted.
void stretchCopy(Painter& painter, const PixelView& source, Extent dx, Extent dy, Extent sx, Extent sy) {
  // The tests for size 0 also keep sourceOffset from dividing by zero.
  if (!painter.active() || !source.valid() || dx.size == 0 || dy.size == 0 || sx.size == 0 || sy.size == 0)
    return;
  // Two mirrorings cancel, so the picture flips only when exactly one side runs backwards.
  const bool mirrorX = dx.mirrored != sx.mirrored, mirrorY = dy.mirrored != sy.mirrored;
  const RECT& box = painter.box();
  // Clipping to the painter's box comes first, so the column table and the loops grow with what
  // can be painted, not with the extent asked for, which may be far larger.
  const std::int64_t left = std::max<std::int64_t>(box.left, dx.origin);
  const std::int64_t right = std::min<std::int64_t>(box.right, dx.origin + dx.size);
  const std::int64_t top = std::max<std::int64_t>(box.top, dy.origin);
  const std::int64_t bottom = std::min<std::int64_t>(box.bottom, dy.origin + dy.size);
  if (left >= right || top >= bottom) return;
  // Source column of each destination column in [left, right), -1 outside.
  std::vector<int> columns(static_cast<std::size_t>(right - left));
  // The mapping of columns is the same in every row, so it is worked out once here instead of for
  // each pixel.
  for (std::int64_t x = left; x < right; ++x) {
    const std::int64_t s = sourceOffset(x - dx.origin, dx, sx, mirrorX);
    columns[static_cast<std::size_t>(x - left)] = s >= 0 && s < source.width ? static_cast<int>(s) : -1;
  }
  // One buffer serves all runs; none can be longer than the clipped width.
  std::vector<COLORREF> colors(columns.size());
  const PixelView& dest = painter.view();
  for (std::int64_t y = top; y < bottom; ++y) {
    const std::int64_t s = sourceOffset(y - dy.origin, dy, sy, mirrorY);
    if (s < 0 || s >= source.height) continue;
    const BYTE* sourceRow = source.row(static_cast<int>(s));
    const int row = static_cast<int>(y);
    painter.forEachPiece(row, left, right, [&](int a, int b) {
      // Write runs of pixels that have a source.
      int x = a;
      // With columns -1, -1, 5, 6, -1 the first inner loop skips two pixels, the second decodes
      // two, and one writeRow puts them at offset 2. The gaps keep what the destination held.
      while (x < b) {
        while (x < b && columns[static_cast<std::size_t>(x - left)] < 0) ++x;
        const int runStart = x;
        while (x < b && columns[static_cast<std::size_t>(x - left)] >= 0) {
          colors[static_cast<std::size_t>(x - runStart)] =
              source.decode(source.raw(sourceRow, columns[static_cast<std::size_t>(x - left)]));
          ++x;
        }
        // The run is empty when the piece ends in pixels without a source.
        if (x > runStart) dest.writeRow(row, runStart, x - runStart, colors.data());
      }
    });
  }
}

// The raster operations that need no source.
bool patternFill(DCObject& dc, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, DWORD rop) {
  COLORREF color = 0;
  bool invert = false;
  switch (rop) {
    case PATCOPY: {
      const BrushObject* brush = lookup<BrushObject>(dc.brush);
      if (brush == nullptr) return false;
      // A null brush paints nothing, yet the call succeeds.
      if (brush->style == BS_NULL) return true;
      color = resolveColor(dc, brush->color);
      break;
    }
    case BLACKNESS: color = RGB(0, 0, 0); break;
    case WHITENESS: color = RGB(255, 255, 255); break;
    case DSTINVERT: invert = true; break;
    // Any other operation is refused before a Painter is made, so the destination stays untouched.
    default: return false;
  }
  Painter painter(dc);
  if (!painter.active()) return true;
  // The mirrored flags are ignored: a single colour or an inversion looks the same either way
  // round.
  const Extent ex = normalise(x, w), ey = normalise(y, h);
  // Only the rows are clipped here; the column range goes whole to forEachPiece and fill.
  const std::int64_t top = std::max<std::int64_t>(ey.origin, painter.box().top);
  const std::int64_t bottom = std::min<std::int64_t>(ey.origin + ey.size, painter.box().bottom);
  for (std::int64_t row = top; row < bottom; ++row) {
    const int r = static_cast<int>(row);
    if (invert) {
      painter.forEachPiece(r, ex.origin, ex.origin + ex.size, [&](int a, int b) { painter.view().invert(r, a, b); });
    } else {
      painter.fill(r, ex.origin, ex.origin + ex.size, color);
    }
  }
  return true;
}

// A source view that stays valid while the destination is written: a copy
// when both are the same bitmap.
struct SourcePixels {
  PixelView view;
  std::vector<BYTE> copy;
};

// The copy is needed because stretchCopy writes row by row: moving a picture down by one row
// within its bitmap would otherwise read rows it had just overwritten. The view then points into
// out.copy, so out must stay in place, its copy unchanged, for as long as the view is used.
bool sourceOf(DCObject& source, const DCObject& dest, SourcePixels& out) {
  Surface* surface = surfaceOf(source);
  if (surface == nullptr) return false;
  out.view = surface->view();
  if (surface == surfaceOf(dest)) {
    out.copy.assign(surface->bits(), surface->bits() + surface->byteSize());
    out.view.bits = out.copy.data();
  }
  return true;
}

// Shared by BitBlt and StretchBlt, which hold the GDI lock around it, since the objects looked up
// here are used until the painting ends.
BOOL transfer(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
              int sourceWidth, int sourceHeight, DWORD rop) {
  DCObject* to = lookup<DCObject>(dest);
  if (to == nullptr) return FALSE;
  // The source handle is not looked up for these operations, so it may be null.
  if (rop != SRCCOPY) return patternFill(*to, x, y, width, height, rop) ? TRUE : FALSE;
  DCObject* from = lookup<DCObject>(source);
  SourcePixels pixels;
  if (from == nullptr || !sourceOf(*from, *to, pixels)) return FALSE;
  Painter painter(*to);
  stretchCopy(painter, pixels.view, normalise(x, width), normalise(y, height), normalise(sourceX, sourceWidth),
              normalise(sourceY, sourceHeight));
  return TRUE;
}

// Adding 127 before the division rounds to the nearest value. Source 100 with alpha 128 over 200
// gives 100 + (200 * 127 + 127) / 255 = 200. The limit of 255 catches a source colour larger than
// its alpha allows, which would otherwise wrap when cast to a byte.
int blendChannel(int source, int dest, int sourceAlpha) {
  // source is already scaled by the constant alpha (premultiplied form).
  return std::min(255, source + (dest * (255 - sourceAlpha) + 127) / 255);
}

// Multiplies by alpha / 255, rounded to nearest: 200 at 128 gives 100, and alpha 255 leaves the
// value as it is.
int scale(int value, int alpha) { return (value * alpha + 127) / 255; }

}  // namespace
}  // namespace detail

using namespace detail;

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  Guard guard(gdiLock());
  DCObject* context = lookup<DCObject>(dc);
  return context != nullptr && patternFill(*context, x, y, width, height, rop) ? TRUE : FALSE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  Guard guard(gdiLock());
  // The source gets the destination's extents, so each offset maps to itself; negative extents
  // mirror both sides and cancel out.
  return transfer(dest, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
  Guard guard(gdiLock());
  return transfer(dest, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, rop);
}

int StretchDIBits(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  Guard guard(gdiLock());
  DCObject* context = lookup<DCObject>(dc);
  if (context == nullptr) return 0;
  // Taken in 64 bits, since the smallest int has no positive counterpart; its magnitude is then
  // cut to the largest int.
  const int lines = static_cast<int>(std::min<std::int64_t>(std::llabs(sourceHeight), INT32_MAX));
  // Comes before the tests of bits and info, which these operations do not use.
  if (rop != SRCCOPY) return patternFill(*context, x, y, width, height, rop) ? lines : 0;
  DibFormat format;
  if (bits == nullptr || !parseDib(info, usage, context, format)) return 0;
  // The source rectangle of a bottom-up DIB is measured from its lower-left
  // corner; turn it into picture rows counted from the top.
  Extent sy = normalise(sourceY, sourceHeight);
  // With a height of 100, a source of 20 rows at 10 starts at 100 - 10 - 20 = 70, so picture rows
  // 70 to 89 are read. The mirrored flag stays as normalise set it.
  if (format.bottomUp) sy.origin = std::int64_t{format.height} - sy.origin - sy.size;
  Painter painter(*context);
  stretchCopy(painter, format.view(bits), normalise(x, width), normalise(y, height),
              normalise(sourceX, sourceWidth), sy);
  return lines;
}

BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, BLENDFUNCTION blend) {
  Guard guard(gdiLock());
  DCObject* to = lookup<DCObject>(dest);
  DCObject* from = lookup<DCObject>(source);
  if (to == nullptr || from == nullptr || blend.BlendOp != AC_SRC_OVER) return FALSE;
  Surface* sourceSurface = surfaceOf(*from);
  // Negative extents are refused, not mirrored, so the extents below are built without normalise.
  if (sourceSurface == nullptr || width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0) return FALSE;
  // The source rectangle must lie within the source bitmap.
  if (sourceX < 0 || sourceY < 0 || std::int64_t{sourceX} + sourceWidth > sourceSurface->width() ||
      std::int64_t{sourceY} + sourceHeight > sourceSurface->height())
    return FALSE;
  const bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
  // Only 32-bit pixels have a byte for alpha.
  if (perPixel && sourceSurface->bpp() != 32) return FALSE;
  if (sourceSurface == surfaceOf(*to)) {
    // No copy of the source is made here, so within one bitmap the rectangles must not overlap.
    // Touching is allowed: destination columns 0 to 9 and source columns from 10 on are apart, as
    // 0 + 10 <= 10.
    const bool apart = std::int64_t{x} + width <= sourceX || std::int64_t{sourceX} + sourceWidth <= x ||
                       std::int64_t{y} + height <= sourceY || std::int64_t{sourceY} + sourceHeight <= y;
    if (!apart) return FALSE;
  }
  // Follows the checks, so a bad argument fails even with an empty rectangle, and precedes the
  // mapping, which divides by the destination's size.
  if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) return TRUE;
  Painter painter(*to);
  if (!painter.active()) return TRUE;
  const PixelView in = sourceSurface->view();
  const PixelView& out = painter.view();
  const int constant = blend.SourceConstantAlpha;
  const Extent dx{x, width, false}, dy{y, height, false};
  const Extent sx{sourceX, sourceWidth, false}, sy{sourceY, sourceHeight, false};
  const RECT& box = painter.box();
  const std::int64_t top = std::max<std::int64_t>(box.top, y);
  const std::int64_t bottom = std::min<std::int64_t>(box.bottom, std::int64_t{y} + height);
  for (std::int64_t row = top; row < bottom; ++row) {
    const int r = static_cast<int>(row);
    // The source rectangle was checked against the bitmap, so rows and columns need no test here,
    // unlike in stretchCopy.
    const BYTE* sourceRow = in.row(static_cast<int>(sourceOffset(row - y, dy, sy, false)));
    BYTE* destRow = out.row(r);
    painter.forEachPiece(r, x, std::int64_t{x} + width, [&](int a, int b) {
      for (int px = a; px < b; ++px) {
        const int sc = static_cast<int>(sourceOffset(std::int64_t{px} - x, dx, sx, false));
        const std::uint32_t sv = in.raw(sourceRow, sc);
        const COLORREF s = in.decode(sv);
        const int sourceAlpha = in.bpp == 32 ? static_cast<int>(sv >> 24) : 0;
        // Premultiply by the constant alpha; without per-pixel alpha the
        // source counts as opaque.
        const int sa = perPixel ? scale(sourceAlpha, constant) : constant;
        // The colours are scaled by the constant alone, even with per-pixel alpha: they are taken
        // as already multiplied by their own alpha.
        const int sr = scale(GetRValue(s), constant), sg = scale(GetGValue(s), constant),
                  sb = scale(GetBValue(s), constant);
        if (out.isStandard32()) {
          BYTE* p = destRow + 4 * static_cast<std::ptrdiff_t>(px);
          // The stored alpha is blended like a colour even when it does not steer the blend.
          // Without per-pixel alpha, a source alpha of 0 at constant 255 sets the destination's
          // alpha to 0.
          const int alpha = perPixel ? sa : scale(sourceAlpha, constant);
          // The bytes lie in the order blue, green, red, alpha.
          p[0] = static_cast<BYTE>(blendChannel(sb, p[0], sa));
          p[1] = static_cast<BYTE>(blendChannel(sg, p[1], sa));
          p[2] = static_cast<BYTE>(blendChannel(sr, p[2], sa));
          p[3] = static_cast<BYTE>(blendChannel(alpha, p[3], sa));
        } else {
          // Other layouts go through COLORREF, which carries no alpha, so only the three colours
          // are blended.
          const COLORREF d = out.decode(out.raw(destRow, px));
          out.store(destRow, px,
                    out.encode(RGB(static_cast<BYTE>(blendChannel(sr, GetRValue(d), sa)),
                                   static_cast<BYTE>(blendChannel(sg, GetGValue(d), sa)),
                                   static_cast<BYTE>(blendChannel(sb, GetBValue(d), sa)))));
        }
      }
    });
  }
  return TRUE;
}

}  // namespace gdi

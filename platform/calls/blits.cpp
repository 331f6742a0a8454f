// Block transfers: pattern fills, copies between contexts, stretched DIB
// output and alpha blending. Destination pixels are mapped onto source pixels
// axis by axis (stretch_map.h), combined by the ternary raster operation and
// written through the destination Painter.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/objects/dib_format.h"
#include "platform/gdi.h"
#include "platform/objects/objects.h"
#include "platform/clipping/painter.h"
#include "platform/pixels/raster_op.h"
#include "platform/pixels/stretch_map.h"

namespace gdi {
namespace detail {
namespace {

// The source side of a transfer: its pixels (a copy when source and
// destination are the same bitmap) and how they become destination values.
struct Source {
    PixelView view;
    std::vector<BYTE> copy;
    // Monochrome device bitmaps give their two values the destination's text
    // (0) and background (1) colours.
    bool monoDevice = false;
    // Colour sources into a monochrome destination: this colour becomes 1,
    // every other one 0.
    COLORREF background = 0;
};

bool sourceOf(DCObject& source, const DCObject& dest, Source& out) {
    Surface* surface = surfaceOf(source);
    if (surface == nullptr) return false;
    out.view = surface->view();
    const BitmapObject* bitmap = lookup<BitmapObject>(source.bitmap);
    out.monoDevice = surface->bpp() == 1 && bitmap != nullptr && !bitmap->dibSection;
    out.background = resolveColor(source, source.bkColor);
    if (surface == surfaceOf(dest)) {
        out.copy.assign(surface->bits(), surface->bits() + surface->byteSize());
        out.view.bits = out.copy.data();
    }
    return true;
}

// Turns source pixels (as stored) into destination values.
class Converter {
public:
    Converter(const Source& source, const PixelView& dest, const DCObject& destContext)
        : source_(source.view), dest_(dest), background_(source.background) {
        if (source_.sameFormat(dest_)) {
            mode_ = Mode::Raw;
        } else if (source.monoDevice) {
            mode_ = Mode::FromMono;
            mono_[0] = dest_.encode(resolveColor(destContext, destContext.textColor));
            mono_[1] = dest_.encode(resolveColor(destContext, destContext.bkColor));
        } else if (dest_.bpp == 1 && source_.bpp != 1) {
            mode_ = Mode::ToMono;
        }
    }

    // Source values need no conversion.
    bool raw() const { return mode_ == Mode::Raw; }

    std::uint32_t operator()(std::uint32_t raw) const {
        switch (mode_) {
            case Mode::Raw:
                return raw;
            case Mode::FromMono:
                return mono_[raw & 1u];
            case Mode::ToMono:
                return source_.decode(raw) == background_ ? 1u : 0u;
            case Mode::Colour:
                break;
        }
        return dest_.encode(source_.decode(raw));
    }

private:
    enum class Mode { Raw, FromMono, ToMono, Colour };
    const PixelView& source_;
    const PixelView& dest_;
    COLORREF background_;
    Mode mode_ = Mode::Colour;
    std::uint32_t mono_[2] = {0, 0};
};

// How a shrinking stretch folds the source pixels of one destination pixel.
enum class Fold { Sample, And, Or };

Fold foldOf(const DCObject& dc) {
    switch (dc.stretchMode) {
        case BLACKONWHITE:
            return Fold::And;
        case WHITEONBLACK:
            return Fold::Or;
        default:
            return Fold::Sample;
    }
}

// The stored value folded from the source block [cols] x [rows].
std::uint32_t folded(const PixelView& view, Fold fold, const AxisPixel& col, const AxisPixel& row) {
    if (fold == Fold::Sample) return view.raw(view.row(row.pick), col.pick);
    std::uint32_t value = fold == Fold::And ? ~std::uint32_t{0} : 0;
    for (int y = row.low; y <= row.high; ++y) {
        const BYTE* r = view.row(y);
        for (int x = col.low; x <= col.high; ++x)
            value = fold == Fold::And ? value & view.raw(r, x) : value | view.raw(r, x);
    }
    return value;
}

// The brush as a destination value, for operations that use it; false when
// the brush paints nothing.
bool patternOf(DCObject& dc, const PixelView& view, std::uint32_t& out) {
    const BrushObject* brush = lookup<BrushObject>(dc.brush);
    if (brush == nullptr || brush->style == BS_NULL) return false;
    out = view.encode(resolveColor(dc, brush->color));
    return true;
}

// Operations without a source over [x, x + w) x [y, y + h).
bool patternFill(DCObject& dc, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, RasterOp op) {
    if (op.usesSource()) return false;
    Painter painter(dc);
    if (!painter.active()) return true;
    const PixelView& view = painter.view();
    std::uint32_t pattern = 0;
    if (op.usesPattern() && !patternOf(dc, view, pattern)) return true;
    const Extent ex = Extent::of(x, w), ey = Extent::of(y, h);
    const std::int64_t top = std::max<std::int64_t>(ey.origin, painter.box().top);
    const std::int64_t bottom = std::min<std::int64_t>(ey.origin + ey.size, painter.box().bottom);
    const std::uint32_t mask = view.valueMask();
    for (std::int64_t row = top; row < bottom; ++row) {
        const int r = static_cast<int>(row);
        if (!op.usesDest()) {
            painter.fillStored(r, ex.origin, ex.origin + ex.size, op.apply(pattern, 0, 0) & mask);
            continue;
        }
        BYTE* bits = view.row(r);
        painter.forEachPiece(r, ex.origin, ex.origin + ex.size, [&](int a, int b) {
            for (int px = a; px < b; ++px) view.store(bits, px, op.apply(pattern, 0, view.raw(bits, px)) & mask);
        });
    }
    return true;
}

// The destination pixels of a transfer that lie within the painter's box,
// [left, right) x [top, bottom), and the source pixels of each of their
// columns and rows.
struct TransferMap {
    std::int64_t left, right, top, bottom;
    std::vector<AxisPixel> columns, rows;

    const AxisPixel& column(std::int64_t x) const { return columns[static_cast<std::size_t>(x - left)]; }
    const AxisPixel& row(std::int64_t y) const { return rows[static_cast<std::size_t>(y - top)]; }
};

// False when no destination pixel lies within the box.
bool mapTransfer(const RECT& box, const Extent& dx, const Extent& dy, const Extent& sx, const Extent& sy,
                 const PixelView& source, TransferMap& map) {
    map.left = std::max<std::int64_t>(box.left, dx.origin);
    map.right = std::min<std::int64_t>(box.right, dx.origin + dx.size);
    map.top = std::max<std::int64_t>(box.top, dy.origin);
    map.bottom = std::min<std::int64_t>(box.bottom, dy.origin + dy.size);
    if (map.left >= map.right || map.top >= map.bottom) return false;
    map.columns = mapAxis(dx, sx, source.width, map.left, map.right, AxisKind::Columns);
    map.rows = mapAxis(dy, sy, source.height, map.top, map.bottom, AxisKind::Rows);
    return true;
}

// Copies the source rectangle onto the destination rectangle through the
// painter, combining source, brush and destination by the operation.
void stretchCopy(DCObject& dc, const Source& source, const Extent dx, const Extent dy, const Extent sx, const Extent sy,
                 RasterOp op, Fold fold) {
    Painter painter(dc);
    if (!painter.active() || !source.view.valid() || dx.size == 0 || dy.size == 0 || sx.size == 0 || sy.size == 0)
        return;
    const PixelView& dest = painter.view();
    std::uint32_t pattern = 0;
    if (op.usesPattern() && !patternOf(dc, dest, pattern)) return;
    TransferMap map;
    if (!mapTransfer(painter.box(), dx, dy, sx, sy, source.view, map)) return;
    const Converter convert(source, dest, dc);
    const std::uint32_t mask = dest.valueMask();
    // Plain copies of 32-bit pixels, and among them those that neither stretch
    // nor mirror (whole runs of pixels), skip the general path.
    const bool plain = op.copiesSource() && fold == Fold::Sample && convert.raw() && dest.bpp == 32;
    const bool straight = plain && dx.size == sx.size && dx.mirrored == sx.mirrored;
    for (std::int64_t y = map.top; y < map.bottom; ++y) {
        const AxisPixel& row = map.row(y);
        if (row.pick < 0) continue;
        const int r = static_cast<int>(y);
        BYTE* destRow = dest.row(r);
        const BYTE* sourceRow = source.view.row(row.pick);
        if (straight) {
            painter.forEachPiece(r, map.left, map.right, [&](int a, int b) {
                // Source column of destination column x: x + shift.
                const std::int64_t shift = sx.origin - dx.origin;
                const std::int64_t from = std::max<std::int64_t>(a, -shift);
                const std::int64_t to = std::min<std::int64_t>(b, source.view.width - shift);
                if (from < to)
                    std::memcpy(destRow + 4 * from, sourceRow + 4 * (from + shift),
                                static_cast<std::size_t>(4 * (to - from)));
            });
            continue;
        }
        if (plain) {
            painter.forEachPiece(r, map.left, map.right, [&](int a, int b) {
                for (int px = a; px < b; ++px) {
                    const int c = map.column(px).pick;
                    if (c >= 0)
                        std::memcpy(destRow + 4 * static_cast<std::ptrdiff_t>(px),
                                    sourceRow + 4 * static_cast<std::ptrdiff_t>(c), 4);
                }
            });
            continue;
        }
        painter.forEachPiece(r, map.left, map.right, [&](int a, int b) {
            for (int px = a; px < b; ++px) {
                const AxisPixel& col = map.column(px);
                if (col.pick < 0) continue;
                const std::uint32_t s = convert(folded(source.view, fold, col, row));
                const std::uint32_t d = op.usesDest() ? dest.raw(destRow, px) : 0;
                dest.store(destRow, px, op.apply(pattern, s, d) & mask);
            }
        });
    }
}

BOOL transfer(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
              int sourceHeight, DWORD rop, bool stretched) {
    DCObject* to = lookup<DCObject>(dest);
    if (to == nullptr) return FALSE;
    const RasterOp op(rop);
    if (!op.usesSource()) return patternFill(*to, x, y, width, height, op) ? TRUE : FALSE;
    DCObject* from = lookup<DCObject>(source);
    Source pixels;
    if (from == nullptr || !sourceOf(*from, *to, pixels)) return FALSE;
    stretchCopy(*to, pixels, Extent::of(x, width), Extent::of(y, height), Extent::of(sourceX, sourceWidth),
                Extent::of(sourceY, sourceHeight), op, stretched ? foldOf(*to) : Fold::Sample);
    return TRUE;
}

int blendChannel(int source, int dest, int sourceAlpha) {
    // source is already scaled by the constant alpha (premultiplied form).
    return std::min(255, source + (dest * (255 - sourceAlpha) + 127) / 255);
}

int scale(int value, int alpha) {
    return (value * alpha + 127) / 255;
}

}  // namespace
}  // namespace detail

using namespace detail;

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    return context != nullptr && patternFill(*context, x, y, width, height, RasterOp(rop)) ? TRUE : FALSE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
    Guard guard(gdiLock());
    return transfer(dest, x, y, width, height, source, sourceX, sourceY, width, height, rop, false);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop) {
    Guard guard(gdiLock());
    return transfer(dest, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, rop, true);
}

int StretchDIBits(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr) return 0;
    const RasterOp op(rop);
    DibFormat format;
    if (bits == nullptr || !parseDib(info, usage, context, format)) return 0;
    if (!op.usesSource()) {
        // The image is not read; the result still counts its rows.
        return patternFill(*context, x, y, width, height, op) ? format.height : 0;
    }
    // The source rectangle is measured from the image's lower-left corner,
    // except for a top-down image copied without stretching, whose origin is
    // its upper-left corner; turn it into picture rows counted from the top.
    Extent sy = Extent::of(sourceY, sourceHeight);
    if (format.bottomUp || width != sourceWidth || height != sourceHeight)
        sy.origin = std::int64_t{format.height} - sy.origin - sy.size;
    const Extent sx = Extent::of(sourceX, sourceWidth);
    // Nothing of the source rectangle within the image: nothing is drawn.
    if (sx.origin >= format.width || sx.origin + sx.size <= 0 || sy.origin >= format.height || sy.origin + sy.size <= 0)
        return 0;
    Source source;
    source.view = format.view(bits);
    source.background = resolveColor(*context, context->bkColor);
    stretchCopy(*context, source, Extent::of(x, width), Extent::of(y, height), sx, sy, op, foldOf(*context));
    return format.height;
}

BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, BLENDFUNCTION blend) {
    Guard guard(gdiLock());
    DCObject* to = lookup<DCObject>(dest);
    DCObject* from = lookup<DCObject>(source);
    // The operation is always source-over: BlendOp and BlendFlags are not read.
    if (to == nullptr || from == nullptr) return FALSE;
    Surface* sourceSurface = surfaceOf(*from);
    if (sourceSurface == nullptr || width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0) return FALSE;
    // The source rectangle must lie within the source bitmap.
    if (sourceX < 0 || sourceY < 0 || std::int64_t{sourceX} + sourceWidth > sourceSurface->width() ||
        std::int64_t{sourceY} + sourceHeight > sourceSurface->height())
        return FALSE;
    const bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
    if (perPixel && sourceSurface->bpp() != 32) return FALSE;
    if (sourceSurface == surfaceOf(*to)) {
        const bool apart = std::int64_t{x} + width <= sourceX || std::int64_t{sourceX} + sourceWidth <= x ||
                           std::int64_t{y} + height <= sourceY || std::int64_t{sourceY} + sourceHeight <= y;
        if (!apart) return FALSE;
    }
    if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) return TRUE;
    Painter painter(*to);
    if (!painter.active()) return TRUE;
    const PixelView in = sourceSurface->view();
    const PixelView& out = painter.view();
    const int constant = blend.SourceConstantAlpha;
    const Extent dx{x, width, false}, dy{y, height, false};
    const Extent sx{sourceX, sourceWidth, false}, sy{sourceY, sourceHeight, false};
    TransferMap map;
    if (!mapTransfer(painter.box(), dx, dy, sx, sy, in, map)) return TRUE;
    for (std::int64_t row = map.top; row < map.bottom; ++row) {
        const int r = static_cast<int>(row);
        const BYTE* sourceRow = in.row(map.row(row).pick);
        BYTE* destRow = out.row(r);
        painter.forEachPiece(r, map.left, map.right, [&](int a, int b) {
            for (int px = a; px < b; ++px) {
                const int sc = map.column(px).pick;
                const std::uint32_t sv = in.raw(sourceRow, sc);
                const COLORREF s = in.decode(sv);
                const int sourceAlpha = in.bpp == 32 ? static_cast<int>(sv >> 24) : 0;
                // Premultiply by the constant alpha; without per-pixel alpha the
                // source counts as opaque.
                const int sa = perPixel ? scale(sourceAlpha, constant) : constant;
                const int sr = scale(GetRValue(s), constant), sg = scale(GetGValue(s), constant),
                          sb = scale(GetBValue(s), constant);
                if (out.isStandard32()) {
                    BYTE* p = destRow + 4 * static_cast<std::ptrdiff_t>(px);
                    const int alpha = perPixel ? sa : scale(sourceAlpha, constant);
                    p[0] = static_cast<BYTE>(blendChannel(sb, p[0], sa));
                    p[1] = static_cast<BYTE>(blendChannel(sg, p[1], sa));
                    p[2] = static_cast<BYTE>(blendChannel(sr, p[2], sa));
                    p[3] = static_cast<BYTE>(blendChannel(alpha, p[3], sa));
                } else {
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

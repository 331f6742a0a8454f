// Bitmaps: compatible bitmaps, DIB sections, and reading and writing their
// rows in a caller's DIB format.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/objects/dib_format.h"
#include "platform/gdi.h"
#include "platform/objects/objects.h"

namespace gdi {
namespace detail {
namespace {

HBITMAP addBitmap(std::unique_ptr<Surface> surface, bool dibSection) {
    if (!surface) return nullptr;
    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->surface = std::move(surface);
    bitmap->dibSection = dibSection;
    return static_cast<HBITMAP>(objects().add(std::move(bitmap)));
}

// Replaces a size by its magnitude; false for the one int without one.
bool magnitude(int& size) {
    if (size == INT32_MIN) return false;
    size = std::abs(size);
    return true;
}

// Copies n pixels between views: as stored when both have the same format,
// otherwise through their colours.
void transferRow(const PixelView& from, int fromRow, const PixelView& to, int toRow, int n,
                 std::vector<COLORREF>& buffer) {
    if (from.sameFormat(to)) {
        const std::size_t bytes = (static_cast<std::size_t>(n) * static_cast<std::size_t>(from.bpp) + 7) / 8;
        std::memcpy(to.row(toRow), from.row(fromRow), bytes);
        return;
    }
    buffer.resize(static_cast<std::size_t>(n));
    from.readRow(fromRow, 0, n, buffer.data());
    to.writeRow(toRow, 0, n, buffer.data());
}

// Copies scan lines [start, start + lines) between a bitmap and a caller's
// DIB of the given format, in either direction. Scan lines count from the
// bottom of the DIB, whose top row lies on the bitmap's top row; the caller's
// buffer holds just the lines copied, in the DIB's row order. DIB rows the
// bitmap has no row for are cleared when reading. Returns the lines copied.
int transferLines(const PixelView& bitmap, const DibFormat& format, const void* bits, UINT start, UINT lines,
                  bool toDib) {
    if (start >= static_cast<UINT>(format.height)) return 0;
    const int count = static_cast<int>(std::min<UINT>(lines, static_cast<UINT>(format.height) - start));
    if (count == 0) return 0;
    DibFormat block = format;
    block.height = count;
    block.bottomUp = false;  // rows addressed as stored
    PixelView dib = block.view(bits);
    ColorMatcher matcher;
    dib.matcher = &matcher;
    const int n = std::min(bitmap.width, dib.width);
    std::vector<COLORREF> buffer;
    for (int k = 0; k < count; ++k) {
        const int line = static_cast<int>(start) + k;
        const int bitmapRow = format.height - 1 - line;
        const int stored = format.bottomUp ? k : count - 1 - k;
        // Rows read into the DIB start cleared, padding included.
        if (toDib) std::memset(dib.row(stored), 0, static_cast<std::size_t>(format.stride));
        if (bitmapRow >= bitmap.height) continue;
        if (toDib) {
            transferRow(bitmap, bitmapRow, dib, stored, n, buffer);
        } else {
            transferRow(dib, stored, bitmap, bitmapRow, n, buffer);
        }
    }
    return count;
}

// Fills in a caller's header and colour table for a format request.
void writeTable(BITMAPINFO* info, const std::vector<RGBQUAD>& table, UINT usage) {
    auto* start = reinterpret_cast<BYTE*>(info) + info->bmiHeader.biSize;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (usage == DIB_PAL_COLORS) {
            const auto index = static_cast<WORD>(i);
            std::memcpy(start + i * sizeof(WORD), &index, sizeof index);
        } else {
            std::memcpy(start + i * sizeof(RGBQUAD), &table[i], sizeof(RGBQUAD));
        }
    }
}

}  // namespace
}  // namespace detail

using namespace detail;

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    // Negative sizes count by their magnitude.
    if (context == nullptr || !magnitude(width) || !magnitude(height)) return nullptr;
    if (width == 0 || height == 0) {
        return addBitmap(Surface::create(1, -1, 1, nullptr, defaultTable(1)), false);
    }
    if (!context->memory) return addBitmap(Surface::create(width, -height, 32, nullptr, {}), false);
    // A memory context's bitmap decides: monochrome for the fresh 1 x 1 one,
    // a DIB section of the same format when one is selected.
    const BitmapObject* current = lookup<BitmapObject>(context->bitmap);
    const Surface* model = current != nullptr ? current->surface.get() : nullptr;
    if (model == nullptr || model->bpp() == 1) {
        return addBitmap(Surface::create(width, -height, 1, nullptr, defaultTable(1)), false);
    }
    if (current->dibSection) {
        return addBitmap(Surface::create(width, model->bottomUp() ? height : -height, model->bpp(),
                                         model->hasMasks() ? model->masks() : nullptr, model->table()),
                         true);
    }
    return addBitmap(Surface::create(width, -height, model->bpp(), nullptr, model->table()), false);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || !magnitude(width) || !magnitude(height)) return nullptr;
    if (width == 0 || height == 0) {
        width = 1;
        height = 1;
        bitsPerPixel = 1;
        bits = nullptr;
    }
    const int bpp = bitsPerPixel <= 1    ? 1
                    : bitsPerPixel <= 4  ? 4
                    : bitsPerPixel <= 8  ? 8
                    : bitsPerPixel <= 16 ? 16
                    : bitsPerPixel <= 24 ? 24
                    : bitsPerPixel <= 32 ? 32
                                         : 0;
    if (bpp == 0) return nullptr;
    auto surface = Surface::create(width, -height, bpp, nullptr, defaultTable(bpp));
    if (!surface) return nullptr;
    if (bits != nullptr) {
        // The caller's rows are rounded to an even number of bytes.
        const std::size_t source = static_cast<std::size_t>(((std::int64_t{width} * bpp + 15) / 16) * 2);
        const PixelView view = surface->view();
        for (int y = 0; y < height; ++y)
            std::memcpy(view.row(y), static_cast<const BYTE*>(bits) + source * static_cast<std::size_t>(y), source);
    }
    Guard guard(gdiLock());
    return addBitmap(std::move(surface), false);
}

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
    if (bits != nullptr) *bits = nullptr;
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    if (dc != nullptr && context == nullptr) return nullptr;
    if (section != nullptr) return nullptr;  // file mappings are not supported
    DibFormat format;
    if (!parseDib(info, usage, context, format)) return nullptr;
    auto surface =
        Surface::create(format.width, format.bottomUp ? format.height : -format.height, format.bpp,
                        info->bmiHeader.biCompression == BI_BITFIELDS ? format.masks : nullptr, format.table);
    if (!surface) return nullptr;
    BYTE* pixels = surface->bits();
    HBITMAP handle = addBitmap(std::move(surface), true);
    if (handle != nullptr && bits != nullptr) *bits = pixels;
    return handle;
}

int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    BitmapObject* object = lookup<BitmapObject>(bitmap);
    if (context == nullptr || object == nullptr || !object->surface || info == nullptr ||
        info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS))
        return 0;
    Surface& surface = *object->surface;
    BITMAPINFOHEADER& header = info->bmiHeader;
    if (bits == nullptr && header.biBitCount == 0) {
        // Describe the bitmap itself, rows bottom-up, without a colour table.
        const DWORD size = header.biSize;
        header = headerOf(surface);
        header.biSize = size;
        header.biHeight = surface.height();
        header.biClrUsed = 0;
        return surface.height();
    }
    DibFormat format;
    if (!parseDib(info, DIB_RGB_COLORS, nullptr, format)) return 0;
    // Palette formats get the whole table of their depth, whatever biClrUsed
    // said: the bitmap's own when the depth matches, a default one otherwise;
    // pixels map to their nearest entry.
    if (format.bpp <= 8) {
        format.table = surface.bpp() == format.bpp ? surface.table() : defaultTable(format.bpp);
        header.biClrUsed = 0;
        writeTable(info, format.table, usage);
    }
    header.biSizeImage = static_cast<DWORD>(format.imageBytes);
    if (bits == nullptr) return surface.height();
    // A request that copies no line still answers 1.
    return std::max(1, transferLines(surface.view(), format, bits, start, lines, true));
}

int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    BitmapObject* object = lookup<BitmapObject>(bitmap);
    DibFormat format;
    if (object == nullptr || !object->surface || bits == nullptr || !parseDib(info, usage, context, format)) return 0;
    return transferLines(object->surface->view(), format, bits, start, lines, false);
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors) {
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || colors == nullptr) return 0;
    const Surface* surface = surfaceOf(*context);
    if (surface == nullptr || start >= surface->table().size()) return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(surface->table().size()) - start);
    std::copy_n(surface->table().begin() + start, n, colors);
    return n;
}

UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors) {
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || colors == nullptr) return 0;
    Surface* surface = surfaceOf(*context);
    if (surface == nullptr || start >= surface->table().size()) return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(surface->table().size()) - start);
    surface->setTableEntries(start, colors, n);
    return n;
}

}  // namespace gdi

/*
 * Computes stored row sizes and builds bitmap headers from them. DibRowBytes decides which widths
 * and depths are accepted, and its 0 is the refusal CreateBitmapInfo passes on as null.
 * BitmapInfoOf takes its numbers from an existing bitmap and goes through the same checks.
 */
#include "isolith/canvas/bitmap_info.h"

#include <cstdint>

namespace isolith {

namespace {

bool IsStoredDepth(int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            return true;
        default:
            return false;
    }
}

}  // namespace

gdi::DWORD DibRowBytes(int width, int bitsPerPixel) {
    if (width < 1 || !IsStoredDepth(bitsPerPixel)) return 0;
    // Ten pixels at 24 bits are 240 bits; (240 + 31) / 32 gives 8 words, so 32 bytes. The 64-bit
    // operand keeps the product from wrapping.
    const std::uint64_t bytes = (std::uint64_t{static_cast<unsigned>(width)} * bitsPerPixel + 31) / 32 * 4;
    return bytes > UINT32_MAX ? 0 : static_cast<gdi::DWORD>(bytes);
}

gdi::BITMAPINFOHEADER BottomUpHeader(int width, int height, int bitsPerPixel, int planes, gdi::DWORD imageBytes) {
    gdi::BITMAPINFOHEADER header{};
    header.biSize = sizeof(gdi::BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;  // positive: bottom row first
    header.biPlanes = static_cast<gdi::WORD>(planes);
    header.biBitCount = static_cast<gdi::WORD>(bitsPerPixel);
    header.biCompression = gdi::BI_RGB;
    header.biSizeImage = imageBytes;
    return header;
}

BitmapInfoPtr CreateBitmapInfo(int width, int height, int bitsPerPixel, int planes) {
    const gdi::DWORD rowBytes = DibRowBytes(width, bitsPerPixel);
    if (rowBytes == 0 || height < 1) return nullptr;
    // Both factors are below 2^32, so the 64-bit product is exact and the next test makes the
    // later narrowing lossless.
    const std::uint64_t imageBytes = std::uint64_t{rowBytes} * static_cast<unsigned>(height);
    if (imageBytes > UINT32_MAX) return nullptr;
    // Deeper formats have no colour table; room for three channel masks is
    // kept all the same, so a read-back that reports masks stays inside.
    const std::size_t tableBytes = bitsPerPixel < 16 ? std::size_t{4} << bitsPerPixel : 3 * sizeof(gdi::DWORD);

    BitmapInfoPtr info(
        static_cast<gdi::BITMAPINFO*>(gdi::LocalAlloc(gdi::LPTR, sizeof(gdi::BITMAPINFOHEADER) + tableBytes)));
    if (!info) return nullptr;
    info->bmiHeader = BottomUpHeader(width, height, bitsPerPixel, planes, static_cast<gdi::DWORD>(imageBytes));
    return info;
}

BitmapInfoPtr BitmapInfoOf(gdi::HBITMAP bitmap) {
    gdi::BITMAP described{};
    // A result of 0 means the record was not filled, so its fields are not used.
    if (!bitmap || gdi::GetObjectA(bitmap, sizeof described, &described) == 0) return nullptr;
    return CreateBitmapInfo(described.bmWidth, described.bmHeight, described.bmBitsPixel, described.bmPlanes);
}

}  // namespace isolith

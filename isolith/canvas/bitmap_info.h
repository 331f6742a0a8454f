#pragma once

#include <memory>

#include "platform/gdi.h"

namespace isolith {

// A bitmap header block from the local heap, freed there again.
struct LocalBlockDeleter {
    void operator()(gdi::BITMAPINFO* info) const { gdi::LocalFree(info); }
};
using BitmapInfoPtr = std::unique_ptr<gdi::BITMAPINFO, LocalBlockDeleter>;

// Bytes of one stored row: width * bits rounded up to whole 32-bit words.
// 0 for a width below 1, a depth other than 1, 4, 8, 16, 24 or 32, or a row
// that would not fit the header's 32-bit sizes.
gdi::DWORD DibRowBytes(int width, int bitsPerPixel);

// The 40-byte header of an uncompressed bottom-up bitmap whose rows take
// imageBytes in all, with no colours-used count; every other field zero.
// The caller has checked the sizes (DibRowBytes).
gdi::BITMAPINFOHEADER BottomUpHeader(int width, int height, int bitsPerPixel, int planes, gdi::DWORD imageBytes);

// The 40-byte header of an uncompressed bottom-up bitmap, followed by room
// for the colour table (4 * 2^bits bytes below 16 bits, none otherwise), all
// zero-filled. Null for a width or height below 1, a depth other than 1, 4,
// 8, 16, 24 or 32, an image too large for the header, or no memory.
BitmapInfoPtr CreateBitmapInfo(int width, int height, int bitsPerPixel, int planes);

// The header for the bitmap's own width, height, depth and planes; null when
// the bitmap cannot be described.
BitmapInfoPtr BitmapInfoOf(gdi::HBITMAP bitmap);

}  // namespace isolith

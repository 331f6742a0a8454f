#pragma once

#include "isolith/canvas/bitmap_info.h"
#include "isolith/canvas/canvas.h"
#include "platform/gdi.h"

namespace isolith {

// The transparent layer's pixel store: a device-independent bitmap section
// selected into a memory context of its own. A plain record; destroying it
// puts the context's first bitmap back and frees the context, the section
// and the header.
struct GDibSection {
    GDibSection() = default;
    ~GDibSection();
    GDibSection(const GDibSection&) = delete;
    GDibSection& operator=(const GDibSection&) = delete;

    gdi::HDC context = nullptr;
    gdi::HBITMAP bitmap = nullptr;
    gdi::HGDIOBJ previousBitmap = nullptr;
    BitmapInfoPtr header;
    void* bits = nullptr;  // width * height pixels: blue, green, red, fourth byte
    int width = 0;
    int height = 0;
};

// A store of width x height pixels at the given depth, compatible with dc.
// Null only without memory for the record; a store whose header, section or
// context could not be made comes back with those fields null.
GDibSectionPtr CreateDibSection(gdi::HDC dc, int width, int height, int bitsPerPixel);

}  // namespace isolith

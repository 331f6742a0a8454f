/*
 * Builds a bitmap section and its memory context as one record, which frees whatever was made when
 * its pointer lets go, even after a partial failure.
 */
#include "isolith/canvas/dib_section.h"

#include <new>

namespace isolith {

namespace {

void DestroyDibSection(GDibSection* store) {
    delete store;
}

}  // namespace

GDibSection::~GDibSection() {
    if (context) {
        // GDI will not delete a bitmap that is still selected into a context, so the first one
        // goes back before the handles are freed.
        if (previousBitmap) gdi::SelectObject(context, previousBitmap);
        gdi::DeleteDC(context);
    }
    if (bitmap) gdi::DeleteObject(bitmap);
}

GDibSectionPtr CreateDibSection(gdi::HDC dc, int width, int height, int bitsPerPixel) {
    GDibSectionPtr store(new (std::nothrow) GDibSection(), DestroyDibSection);
    if (!store) return store;
    store->header = CreateBitmapInfo(width, height, bitsPerPixel, 1);
    if (store->header) {
        store->bitmap = gdi::CreateDIBSection(dc, store->header.get(), gdi::DIB_RGB_COLORS, &store->bits, nullptr, 0);
        if (!store->bitmap) store->bits = nullptr;
        store->context = gdi::CreateCompatibleDC(dc);
        // If either handle is missing, previousBitmap stays null and the destructor skips the
        // restore.
        if (store->context && store->bitmap) store->previousBitmap = gdi::SelectObject(store->context, store->bitmap);
    }
    store->width = width;
    store->height = height;
    return store;
}

}  // namespace isolith

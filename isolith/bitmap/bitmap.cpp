#include "isolith/bitmap/bitmap.h"

#include <sys/stat.h>

#include "isolith/bitmap/jpeg_reader.h"
#include "isolith/bitmap/load_cancel.h"
#include "isolith/bitmap/png_reader.h"

namespace isolith {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Only regular files are read: a directory opens but cannot be read, and a
// pipe or device could block the caller or never end.
bool IsRegularFile(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

GBitmap::GBitmap(ImageLimits limits) : limits_(limits) {
    location_.SetDefault(0, 0);
}

GBitmap::GBitmap(const char* path, ImageLimits limits, const LoadCancel* cancel) : GBitmap(limits) {
    if (!path || !IsRegularFile(path)) return;
    const ImageFileKind kind = ImageFileKindOf(path);
    if (kind == ImageFileKind::Unsupported) return;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (file) Read(file.get(), kind, cancel);
}

void GBitmap::Read(std::FILE* file, ImageFileKind kind, const LoadCancel* cancel) {
    Release();
    if (kind == ImageFileKind::Jpeg) ReadJpegImage(file, *this, cancel);
    if (kind == ImageFileKind::Png) ReadPngImage(file, *this, cancel);
    location_.SetDefault(Width(), Height());
}

bool GBitmap::Create(int width, int height, int bitsPerPixel) noexcept {
    Release();
    PixelBlockLayout layout;
    return layout.Compute(width, height, bitsPerPixel, limits_) && block_.Allocate(layout);
}

void GBitmap::Release() noexcept {
    block_.Release();
    palette_.Reset();
    colorTableKind_ = ColorTableKind::PaletteIndices;
}

bool GBitmap::MakePalette(int count, const std::uint8_t* red, const std::uint8_t* green,
                          const std::uint8_t* blue) noexcept {
    if (!palette_.Make(count, red, green, blue)) return false;
    colorTableKind_ = ColorTableKind::PaletteIndices;
    if (gdi::WORD* table = block_.PaletteIndexTable()) {
        for (int i = 0; i < block_.ColorTableEntries(); ++i) table[i] = static_cast<gdi::WORD>(i);
    }
    return true;
}

int LoadBitmap(std::unique_ptr<GBitmap>& bitmap, const char* path, const LoadCancel& cancel) {
    bitmap.reset();
    // A request made before the load stands for it too: the host may have
    // cancelled between its own last check and this call.
    if (cancel.Requested()) return -1;
    auto loaded = std::make_unique<GBitmap>(path, ImageLimits{}, &cancel);
    if (!loaded->HasImage()) return -1;
    bitmap = std::move(loaded);
    return 0;
}

}  // namespace isolith

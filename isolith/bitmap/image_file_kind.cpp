#include "isolith/bitmap/image_file_kind.h"

#include <cstring>
#include <string>

namespace isolith {

namespace {

// The extension of the last path component without its dot, in lower case;
// empty when the name has no dot. Drive and directory parts never count, so
// "maps.png/scan" has no extension.
std::string LowerExtension(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '/' || *p == '\\' || *p == ':') name = p + 1;
    }
    const char* dot = std::strrchr(name, '.');
    std::string extension = dot ? dot + 1 : "";
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return extension;
}

}  // namespace

ImageFileKind ImageFileKindOf(const char* path) {
    if (!path) return ImageFileKind::Unsupported;
    const std::string extension = LowerExtension(path);
    if (extension == "jpg") return ImageFileKind::Jpeg;
    if (extension == "png") return ImageFileKind::Png;
    return ImageFileKind::Unsupported;
}

}  // namespace isolith

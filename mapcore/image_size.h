#pragma once

#include <optional>
#include <string>

namespace mapcore {

struct ImageSize {
    int width = 0;
    int height = 0;
    bool operator==(const ImageSize& other) const { return width == other.width && height == other.height; }
};

// Width and height from the header of a PNG or JPEG file; nothing when the
// file is missing, of another kind, or cut short before its size.
std::optional<ImageSize> ReadImageSize(const std::string& path);

}  // namespace mapcore

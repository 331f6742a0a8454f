#pragma once

namespace isolith {

// Which reader a background image path goes to. Only the text after the last
// dot of the file name counts, compared in lower case: "jpg" and "png".
enum class ImageFileKind { Unsupported, Jpeg, Png };

ImageFileKind ImageFileKindOf(const char* path);

}  // namespace isolith

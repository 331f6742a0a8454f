// Face names to font files through fontconfig, so that a face name known
// on Windows ("Arial") finds its metric-compatible counterpart.
#pragma once

#include <string>

namespace gdi {
namespace detail {

struct FaceFile {
    std::string path;
    int index = 0;
    int weight = 400;  // of the face found, on the 100 .. 900 scale
    bool italic = false;
};

// weight on the 100 .. 900 scale (0: normal). Results are cached.
bool matchFace(const char* name, int weight, bool italic, FaceFile& out);

}  // namespace detail
}  // namespace gdi

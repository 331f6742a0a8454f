#pragma once

#include <optional>
#include <string>

namespace contourmap {

// A vector format GDAL writes.
struct VectorFormat {
    std::string driver;
    bool oneLayerPerFile = false;  // the isolines then go to a file of their own
};

// The format that -f names, or else the one that path's extension stands
// for; nothing when neither names a vector format GDAL can create. Throws
// UsageError for an -f that GDAL does not know as such. Call after StartGdal.
std::optional<VectorFormat> FindVectorFormat(const std::string& path, const std::string& format);

}  // namespace contourmap

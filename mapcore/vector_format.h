#pragma once

#include <string>
#include <vector>

namespace mapcore {

// A vector format GDAL writes.
struct VectorFormat {
    std::string driver;
    bool oneLayerPerFile = false;  // the isolines then go to a file of their own
};

// The format that driver names (a GDAL driver that creates vector
// datasets), or else the one that path's extension stands for. Throws
// MapError when neither names such a format. Any thread.
VectorFormat FindVectorFormat(const std::string& path, const std::string& driver);

// Where a one-layer format puts the isolines: NAME_isolines.EXT beside
// NAME.EXT. Pure function.
std::string IsolineFileName(const std::string& path);

// The files of a vector output: path, and IsolineFileName(path) when the
// format holds one layer per file. Pure function.
std::vector<std::string> VectorFileNames(const std::string& path, const VectorFormat& format);

}  // namespace mapcore

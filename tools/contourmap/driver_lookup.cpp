/*
 * Reduces a path to its lower-case extension without the dot and looks that up in the
 * blank-separated list a GDAL driver publishes.
 */
#include "tools/contourmap/driver_lookup.h"

#include <filesystem>
#include <sstream>

#include "tools/contourmap/text_lines.h"

namespace contourmap {

std::string ExtensionOf(const std::string& path) {
    std::string extension = ToLower(std::filesystem::path(path).extension().string());
    return extension.empty() ? extension : extension.substr(1);
}

bool ListsExtension(GDALDriver& driver, const std::string& extension) {
    const char* extensions = driver.GetMetadataItem(GDAL_DMD_EXTENSIONS);
    if (!extensions || extension.empty()) return false;
    std::istringstream words(ToLower(extensions));
    // Whole words are compared, so "tif" does not match a driver listing only "tiff".
    for (std::string word; words >> word;)
        if (word == extension) return true;
    return false;
}

}  // namespace contourmap

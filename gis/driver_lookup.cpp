/*
 * Reduces a path to its lower-case extension and looks for an extension as a whole word in a
 * driver's lowered list, so "tif" does not match "tiff".
 */
#include "gis/driver_lookup.h"

#include <filesystem>
#include <sstream>

namespace gis {
namespace {

// Extensions are ASCII; the locale must not change how they compare.
std::string ToLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::string ExtensionOf(const std::string& path) {
    std::string extension = ToLower(std::filesystem::path(path).extension().string());
    // The empty case comes first because substr(1) throws on an empty string; otherwise it drops
    // the dot.
    return extension.empty() ? extension : extension.substr(1);
}

bool ListsExtension(GDALDriver& driver, const std::string& extension) {
    const char* extensions = driver.GetMetadataItem(GDAL_DMD_EXTENSIONS);
    if (!extensions || extension.empty()) return false;
    std::istringstream words(ToLower(extensions));
    for (std::string word; words >> word;)
        if (word == extension) return true;
    return false;
}

}  // namespace gis

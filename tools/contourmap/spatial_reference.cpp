/*
 * Converts coordinate systems between GDAL objects and the WKT text the program carries. User text
 * and .prj files are parsed into a reference and come out through CrsText, so both yield the same
 * WKT2 form; ToReference goes the other way. Bad user text or a bad .prj throws, while the two
 * plain conversions report failure as "" or null.
 */
#include "tools/contourmap/spatial_reference.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/contourmap/gdal_session.h"
#include "tools/contourmap/input_error.h"
#include "tools/contourmap/text_lines.h"

namespace contourmap {

std::string CrsText(const OGRSpatialReference* reference) {
    if (!reference || reference->IsEmpty()) return "";
    char* text = nullptr;
    const char* const options[] = {"FORMAT=WKT2_2018", nullptr};
    if (reference->exportToWkt(&text, options) != OGRERR_NONE) {
        CPLFree(text);
        return "";
    }
    // Copied before the release, since the buffer belongs to GDAL's allocator and must go back
    // through CPLFree.
    std::string wkt = text;
    CPLFree(text);
    return wkt;
}

std::string CrsFromUserText(const std::string& text, const std::string& option) {
    OGRSpatialReference reference;
    if (reference.SetFromUserInput(text.c_str()) != OGRERR_NONE) {
        const std::string why = TakeGdalError();
        throw UsageError(option + ": '" + text + "' is no coordinate system" + (why.empty() ? "" : ": " + why));
    }
    return CrsText(&reference);
}

std::string CrsOfPrjBeside(const std::string& path) {
    namespace fs = std::filesystem;
    for (const char* extension : {".prj", ".PRJ"}) {
        // Only the last extension is swapped: "dem.v2.asc" looks for "dem.v2.prj".
        const fs::path prj = fs::path(path).replace_extension(extension);
        std::error_code error;
        if (!fs::is_regular_file(prj, error)) continue;
        std::ifstream in(prj, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        OGRSpatialReference reference;
        // A .prj holds ESRI's dialect of WKT; the user-input parser knows it.
        const std::string definition(Trim(text.str()));
        // The first file found decides: if it cannot be opened or parsed this throws, and the
        // other spelling is not tried.
        if (!in || reference.SetFromUserInput(definition.c_str()) != OGRERR_NONE)
            throw InputError(prj.string() + ": not a coordinate system GDAL can read");
        return CrsText(&reference);
    }
    return "";
}

std::unique_ptr<OGRSpatialReference> ToReference(const std::string& wkt) {
    if (wkt.empty()) return nullptr;
    auto reference = std::make_unique<OGRSpatialReference>();
    // Text that cannot be parsed gives null as well, so a caller cannot tell it from an unknown
    // system.
    if (reference->importFromWkt(wkt.c_str()) != OGRERR_NONE) return nullptr;
    // Without this, GDAL follows the definition's own axis order, and EPSG:4326 would expect
    // latitude before longitude.
    reference->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return reference;
}

}  // namespace contourmap

#pragma once

#include <memory>
#include <string>

#include <ogr_spatialref.h>

namespace contourmap {

// Coordinate systems travel through the program as WKT text; "" is unknown.

// WKT of a coordinate system given as GDAL takes it (EPSG:32633, a PROJ
// string, WKT or a file holding one); throws UsageError naming option.
std::string CrsFromUserText(const std::string& text, const std::string& option);

// The coordinate system of the .prj file beside path (same name, extension
// .prj or .PRJ), or "" when there is none; throws InputError when it is
// there but unreadable.
std::string CrsOfPrjBeside(const std::string& path);

// WKT of a reference, "" for none.
std::string CrsText(const OGRSpatialReference* reference);

// The reference of a WKT text, with x as easting and y as northing whatever
// the axis order of its definition; null for "".
std::unique_ptr<OGRSpatialReference> ToReference(const std::string& wkt);

}  // namespace contourmap

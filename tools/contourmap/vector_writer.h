#pragma once

#include <string>
#include <vector>

#include "tools/contourmap/map_core.h"
#include "tools/contourmap/options.h"
#include "tools/contourmap/vector_format.h"

namespace contourmap {

// The files a vector output consists of: the band layer's, and the isoline
// layer's when the format holds one layer per file ("dem.shp" and
// "dem_isolines.shp"); otherwise both layers go into the first.
std::vector<std::string> VectorFileNames(const std::string& path, const VectorFormat& format);

// Writes the band regions (layer "bands": one MultiPolygon per band with the
// band number and its lower and upper value) and the isoline pieces (layer
// "isolines": one LineString each with its level) in the coordinate system
// crs (WKT, "" for none). files are where to write, as VectorFileNames gives
// them. Throws RunError when GDAL
// refuses. Call from the main thread after StartGdal.
void WriteVectorLayers(const std::vector<std::string>& files, const VectorFormat& format,
                       const std::vector<BandFeature>& bands, const std::vector<IsolineFeature>& lines,
                       const VectorOptions& names, const std::string& crs);

}  // namespace contourmap

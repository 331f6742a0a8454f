#pragma once

#include <ogr_spatialref.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mapcore/band_regions.h"
#include "mapcore/contour_result.h"
#include "mapcore/vector_format.h"

namespace mapcore {

// The attribute names of the two layers; BAND is fixed.
struct VectorFields {
    std::string elev = "ELEV", elevMin = "ELEV_MIN", elevMax = "ELEV_MAX";
};

// What a host asks to be written.
struct VectorRequest {
    std::string file;    // the band layer's file, and the isolines' unless the format keeps one layer per file
    std::string driver;  // a GDAL vector driver; "": by the file's extension
    std::string crs;     // WKT, EPSG:n, a PROJ string ...; "": none
    VectorFields fields;
};

// The vector output of one map: a layer "bands" (a MultiPolygon per band
// region with its band number and its lower and upper value) and a layer
// "isolines" (a LineString per isoline piece with its level), in one file
// or, for formats of one layer per file, in two (see VectorFileNames).
// Everything that can be checked without writing is checked when the object
// is made, so that a refusal comes before the long work of the regions.
// It takes a contouring's result and regions, not a grid, so any kind of map
// can be written. One thread uses an object; distinct objects on distinct
// files are independent.
class VectorWriter {
public:
    // Throws MapError for a format GDAL does not write, a coordinate system
    // it does not know (the text is parsed without reading files or the
    // network) or field names that are empty or repeat one another.
    explicit VectorWriter(const VectorRequest& request);

    const std::vector<std::string>& files() const { return files_; }

    // Writes the layers, x as easting and y as northing whatever the axis
    // order of the coordinate system's definition. stop, when given, is
    // asked between features; once it answers true the writing ends, with
    // the files incomplete, and the answer is false. Throws MapError with
    // GDAL's message when GDAL refuses.
    bool Write(const ContourResult& result, const std::vector<BandRegion>& regions,
               const std::function<bool()>& stop) const;

private:
    VectorFormat format_;
    std::vector<std::string> files_;
    std::unique_ptr<OGRSpatialReference> crs_;
    VectorFields fields_;
};

}  // namespace mapcore

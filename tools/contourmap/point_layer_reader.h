#pragma once

#include <string>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "tools/contourmap/grid_data.h"

namespace contourmap {

// The first layer of points in a vector dataset, or nullptr.
OGRLayer* FindPointLayer(GDALDataset& dataset);

// Scattered samples from a point layer: each point (a multipoint gives each
// of its points) with the value of the named field, or its Z when zField is
// empty; features without a geometry or a value are skipped. The layer's
// coordinate system is kept. Throws InputError naming the file when the
// field is missing (listing those there are), when the points have no Z and
// no field was named, or when no sample remains.
Samples ReadPointLayer(OGRLayer& layer, const std::string& name, const std::string& zField);

}  // namespace contourmap

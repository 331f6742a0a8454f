/*
 * Turns a vector layer of points into X, Y and value arrays. FindPointLayer picks the layer, and
 * ReadPointLayer walks its features once, passing each point through take, which chooses the
 * value, and add, which filters and stores it. What the layer declares is checked before reading;
 * what shows only in the features is caught at the end by an empty result.
 */
#include "tools/contourmap/point_layer_reader.h"

#include <cmath>
#include <memory>

#include "tools/contourmap/csv_reader.h"
#include "tools/contourmap/input_error.h"
#include "tools/contourmap/spatial_reference.h"

namespace contourmap {
namespace {

// Flattening drops the Z and M flags, so a 3D point type counts as a point too.
bool IsPointType(OGRwkbGeometryType type) {
    const OGRwkbGeometryType flat = wkbFlatten(type);
    return flat == wkbPoint || flat == wkbMultiPoint;
}

std::string FieldList(OGRFeatureDefn& definition) {
    std::string list;
    for (int i = 0; i < definition.GetFieldCount(); ++i)
        list += (i ? ", " : "") + std::string(definition.GetFieldDefn(i)->GetNameRef());
    return list.empty() ? "none" : list;
}

}  // namespace

// Declared types are tried over all layers first, so a declared point layer wins even when an
// undeclared one comes before it.
OGRLayer* FindPointLayer(GDALDataset& dataset) {
    for (OGRLayer* layer : dataset.GetLayers())
        if (IsPointType(layer->GetGeomType())) return layer;
    // Formats that do not declare a geometry type: look at the first feature.
    for (OGRLayer* layer : dataset.GetLayers()) {
        if (wkbFlatten(layer->GetGeomType()) != wkbUnknown || layer->GetLayerDefn()->GetGeomFieldCount() == 0) continue;
        layer->ResetReading();
        std::unique_ptr<OGRFeature> first(layer->GetNextFeature());
        // Rewound again so that the next reader starts at the first feature, not the second.
        layer->ResetReading();
        if (first && first->GetGeometryRef() && IsPointType(first->GetGeometryRef()->getGeometryType())) return layer;
    }
    return nullptr;
}

Samples ReadPointLayer(OGRLayer& layer, const std::string& name, const std::string& zField) {
    OGRFeatureDefn& definition = *layer.GetLayerDefn();
    const std::string where = name + " (layer " + layer.GetName() + ")";
    // A negative index means from here on that the values come from Z.
    int field = -1;
    if (!zField.empty()) {
        field = definition.GetFieldIndex(zField.c_str());
        if (field < 0) throw InputError(where + ": no field " + zField + "; the fields are " + FieldList(definition));
    }
    const std::string noZ = where +
                            ": the points have no Z; name the field of the values with -zfield (the fields are " +
                            FieldList(definition) + ")";
    // A layer of unknown type passes, since whether it has Z shows only point by point.
    if (field < 0 && !OGR_GT_HasZ(layer.GetGeomType()) && wkbFlatten(layer.GetGeomType()) != wkbUnknown)
        throw InputError(noZ);
    Samples samples;
    auto add = [&](const OGRPoint& point, double value) {
        // The limit is tested before the finite check, so once kMaxSamples are held, one more
        // point throws even if it would have been dropped.
        if (samples.size() >= kMaxSamples)
            throw InputError(where + ": more than " + std::to_string(kMaxSamples) + " samples");
        if (!std::isfinite(point.getX()) || !std::isfinite(point.getY()) || !std::isfinite(value)) return;
        samples.x.push_back(point.getX());
        samples.y.push_back(point.getY());
        samples.value.push_back(value);
    };
    layer.ResetReading();
    for (auto& feature : layer) {
        const OGRGeometry* geometry = feature->GetGeometryRef();
        if (!geometry || geometry->IsEmpty()) continue;
        // A null or unset field would read as 0 and pass for a real value.
        if (field >= 0 && !feature->IsFieldSetAndNotNull(field)) continue;
        const double fieldValue = field >= 0 ? feature->GetFieldAsDouble(field) : 0.0;
        auto take = [&](const OGRPoint& point) {
            // A layer may mix 2D and 3D points; getZ would give 0 for the flat ones.
            if (field < 0 && !point.Is3D()) return;
            add(point, field >= 0 ? fieldValue : point.getZ());
        };
        const OGRwkbGeometryType type = wkbFlatten(geometry->getGeometryType());
        if (type == wkbPoint) {
            take(*geometry->toPoint());
        } else if (type == wkbMultiPoint) {
            for (const OGRPoint* point : *geometry->toMultiPoint()) take(*point);
        }
    }
    // Without a field, ending up empty means that no usable Z was found, so the message suggests
    // -zfield.
    if (samples.size() == 0) {
        if (field < 0) throw InputError(noZ);
        throw InputError(where + ": no samples: no point has a value in " + zField);
    }
    samples.crs = CrsText(layer.GetSpatialRef());
    return samples;
}

}  // namespace contourmap

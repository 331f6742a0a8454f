#include "mapcore/vector_writer.h"

#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cstddef>

#include "mapcore/gdal_messages.h"
#include "mapcore/map_error.h"
#include "mapcore/ogr_shapes.h"

namespace mapcore {
namespace {

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using DatasetPtr = std::unique_ptr<GDALDataset, DatasetCloser>;

// A host's stop is a call across the interface; between isoline pieces,
// which come by the hundred thousand, it is asked at this stride.
constexpr std::size_t kStopStride = 64;

// One Write: where it writes and what GDAL said meanwhile.
class Output {
public:
    [[noreturn]] void Fail(const std::string& file, const std::string& what) {
        const std::string why = messages_.Take();
        throw MapError(file + ": " + what + (why.empty() ? "" : ": " + why));
    }

    DatasetPtr Create(const std::string& file, const std::string& driverName) {
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName.c_str());
        DatasetPtr dataset(driver ? driver->Create(file.c_str(), 0, 0, 0, GDT_Unknown, nullptr) : nullptr);
        if (!dataset) Fail(file, "cannot create a " + driverName + " dataset");
        return dataset;
    }

    OGRLayer& MakeLayer(GDALDataset& dataset, const std::string& file, const char* name, OGRwkbGeometryType type,
                        OGRSpatialReference* crs) {
        // A CSV table keeps no geometry unless asked to write it as WKT.
        CPLStringList options;
        if (std::string(dataset.GetDriverName()) == "CSV") options.SetNameValue("GEOMETRY", "AS_WKT");
        OGRLayer* layer = dataset.CreateLayer(name, crs, type, options.List());
        if (!layer) Fail(file, std::string("cannot create the layer ") + name);
        return *layer;
    }

    // Some drivers rename a field they cannot keep (a shapefile's dBase
    // table cuts names to ten characters); a feature read back by the name
    // asked for would then miss it, so that is a failure too. Case may
    // change: OGR finds fields by name whatever their case.
    void AddField(OGRLayer& layer, const std::string& file, const std::string& name, OGRFieldType type) {
        OGRFieldDefn field(name.c_str(), type);
        if (layer.CreateField(&field) != OGRERR_NONE) Fail(file, "cannot create the field " + name);
        OGRFeatureDefn& definition = *layer.GetLayerDefn();
        const char* kept = definition.GetFieldDefn(definition.GetFieldCount() - 1)->GetNameRef();
        if (!EQUAL(kept, name.c_str()))
            Fail(file, "the format keeps the field name " + name + " only as " + std::string(kept));
    }

    void Add(OGRLayer& layer, const std::string& file, OGRFeature& feature) {
        if (layer.CreateFeature(&feature) != OGRERR_NONE) Fail(file, "writing a feature failed");
    }

    // One transaction per layer: GeoPackage and SQLite otherwise commit each
    // feature on its own, a hundred times slower. Formats without
    // transactions refuse the start, which changes nothing.
    template <class WriteLayer>
    bool InTransaction(GDALDataset& dataset, const std::string& file, WriteLayer&& write) {
        const bool transaction = dataset.StartTransaction() == OGRERR_NONE;
        messages_.Take();
        if (!write()) return false;
        if (transaction && dataset.CommitTransaction() != OGRERR_NONE) Fail(file, "committing the layer failed");
        return true;
    }

    // A failure GDAL reported without a failing result (a write-back at
    // closing, say) is one all the same.
    void RequireQuiet(const std::string& file) {
        if (const std::string why = messages_.Take(); !why.empty()) throw MapError(file + ": " + why);
    }

private:
    GdalMessages messages_;
};

bool WriteBands(Output& out, OGRLayer& layer, const std::string& file, const std::vector<BandRegion>& regions,
                const VectorFields& names, const std::function<bool()>& stop) {
    out.AddField(layer, file, "BAND", OFTInteger);
    out.AddField(layer, file, names.elevMin, OFTReal);
    out.AddField(layer, file, names.elevMax, OFTReal);
    for (const BandRegion& region : regions) {
        if (stop && stop()) return false;
        OGRFeature feature(layer.GetLayerDefn());
        feature.SetField(0, region.band);
        feature.SetField(1, region.lower);
        feature.SetField(2, region.upper);
        feature.SetGeometryDirectly(ToOgrMultiPolygon(region.polygons).release());
        out.Add(layer, file, feature);
    }
    return true;
}

bool WriteLines(Output& out, OGRLayer& layer, const std::string& file, const std::vector<IsolinePiece>& lines,
                const VectorFields& names, const std::function<bool()>& stop) {
    out.AddField(layer, file, names.elev, OFTReal);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k % kStopStride == 0 && stop && stop()) return false;
        std::unique_ptr<OGRLineString> line = ToOgrLineString(lines[k].points);
        if (!line) continue;
        OGRFeature feature(layer.GetLayerDefn());
        feature.SetField(0, lines[k].level);
        feature.SetGeometryDirectly(line.release());
        out.Add(layer, file, feature);
    }
    return true;
}

std::unique_ptr<OGRSpatialReference> ParseCrs(const std::string& text) {
    if (text.empty()) return nullptr;
    GdalMessages messages;
    auto crs = std::make_unique<OGRSpatialReference>();
    // Text from outside names a system; it must not make GDAL open a file or
    // fetch an address.
    if (crs->SetFromUserInput(text.c_str(), OGRSpatialReference::SET_FROM_USER_INPUT_LIMITATIONS_get()) !=
        OGRERR_NONE) {
        const std::string why = messages.Take();
        throw MapError("'" + text + "' is no coordinate system GDAL knows" + (why.empty() ? "" : ": " + why));
    }
    crs->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return crs;
}

void CheckFieldNames(const VectorFields& fields) {
    const std::string* names[] = {&fields.elev, &fields.elevMin, &fields.elevMax};
    for (const std::string* name : names)
        if (name->empty()) throw MapError("a field name is empty");
    // The band layer holds BAND and the two limits side by side.
    const std::string band = "BAND";
    const std::string* together[] = {&band, &fields.elevMin, &fields.elevMax};
    for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = a + 1; b < 3; ++b)
            if (EQUAL(together[a]->c_str(), together[b]->c_str()))
                throw MapError("the band layer's fields " + *together[a] + " and " + *together[b] + " have one name");
}

}  // namespace

VectorWriter::VectorWriter(const VectorRequest& request)
    : format_(FindVectorFormat(request.file, request.driver)),
      files_(VectorFileNames(request.file, format_)),
      crs_(ParseCrs(request.crs)),
      fields_(request.fields) {
    CheckFieldNames(fields_);
}

bool VectorWriter::Write(const ContourResult& result, const std::vector<BandRegion>& regions,
                         const std::function<bool()>& stop) const {
    Output out;
    const std::string& bandFile = files_.front();
    const std::string& lineFile = files_.back();
    DatasetPtr first = out.Create(bandFile, format_.driver);
    OGRLayer& bandLayer = out.MakeLayer(*first, bandFile, "bands", wkbMultiPolygon, crs_.get());
    if (!out.InTransaction(*first, bandFile,
                           [&] { return WriteBands(out, bandLayer, bandFile, regions, fields_, stop); }))
        return false;
    DatasetPtr second = files_.size() > 1 ? out.Create(lineFile, format_.driver) : nullptr;
    GDALDataset& lineSet = second ? *second : *first;
    OGRLayer& lineLayer = out.MakeLayer(lineSet, lineFile, "isolines", wkbLineString, crs_.get());
    if (!out.InTransaction(lineSet, lineFile,
                           [&] { return WriteLines(out, lineLayer, lineFile, result.lines, fields_, stop); }))
        return false;
    second.reset();
    first.reset();
    out.RequireQuiet(bandFile);
    return true;
}

}  // namespace mapcore

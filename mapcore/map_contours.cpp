#include "mapcore/map_contours.h"

#include "mapcore/map_error.h"

namespace mapcore {

void MapContours::Set(ContourResult result) {
    Clear();
    result_ = std::move(result);
}

void MapContours::Clear() {
    result_.reset();
    regions_.clear();
}

const ContourResult& MapContours::result() const {
    if (!result_) throw MapError("the map has no contours yet");
    return *result_;
}

void MapContours::Draw(const MapStyle& style, PictureKind kind, const std::string& file) const {
    DrawMap(frame_, result(), style, kind, file);
}

const std::vector<BandRegion>& MapContours::MakeRegions(const std::function<bool()>& stop) {
    regions_ = MakeBandRegions(result(), frame_.valueMin, frame_.valueMax, stop);
    return regions_;
}

}  // namespace mapcore

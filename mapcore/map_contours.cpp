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
    regionsComplete_ = false;
}

const ContourResult& MapContours::result() const {
    if (!result_) throw MapError("the map has no contours yet");
    return *result_;
}

void MapContours::Draw(const MapStyle& style, PictureKind kind, const std::string& file) {
    // A picture paints every band, so it never stops the making.
    DrawMap(
        frame_, result(), [this]() -> const std::vector<BandRegion>& { return Regions(); }, style, kind, file);
}

const std::vector<BandRegion>& MapContours::MakeRegions(const std::function<bool()>& stop) {
    // The maker returns the bands so far once stop answers true, which is
    // the only way its answer falls short; that answer then holds.
    bool stopped = false;
    std::function<bool()> watched;
    if (stop) watched = [&] { return stopped = stopped || stop(); };
    regions_ = make_(result(), frame_.valueMin, frame_.valueMax, watched);
    regionsComplete_ = !stopped;
    return regions_;
}

const std::vector<BandRegion>& MapContours::Regions(const std::function<bool()>& stop) {
    return regionsComplete_ ? regions_ : MakeRegions(stop);
}

}  // namespace mapcore

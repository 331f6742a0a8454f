#include "mapcore/map_vector_output.h"

#include "mapcore/map_error.h"

namespace mapcore {

int WriteMapVector(MapContours& contours, const VectorRequest& request, const std::function<bool()>& stop) {
    // Checked first: a refused name or system should not wait for the regions.
    const VectorWriter writer(request);
    const ContourResult& result = contours.result();
    // Once asked to stop, the answer holds for the rest of the work.
    bool stopped = false;
    const std::function<bool()> asked = [&] { return stopped || (stopped = stop && stop()); };
    const std::vector<BandRegion>& regions = contours.Regions(asked);
    if (stopped || !writer.Write(result, regions, asked))
        throw MapError(request.file + ": stopped before the vector output was complete");
    return static_cast<int>(regions.size());
}

}  // namespace mapcore

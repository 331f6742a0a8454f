/*
 * Gives a host an opaque map handle and the calls to contour, count, draw, read out and write it.
 * A handle is made from a grid or from the host's own contours; SessionOf hides the difference for
 * calls that need contours only, while GridSessionOf refuses maps without a grid. A grid map must
 * be contoured through IsolithMapContour to get its results, and each handle ends with
 * IsolithMapDelete. Grid maps share one process-wide flag that admits a single one at a time.
 */
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "isolith_map.h"
#include "mapcore/exports/export_frame.h"
#include "mapcore/given_contours.h"
#include "mapcore/levels.h"
#include "mapcore/map_session.h"
#include "mapcore/map_vector_output.h"
#include "mapcore/ogr_shapes.h"
#include "mapcore/vector_options.h"

using namespace mapcore;

// A map of a grid owns its session, and with it isolith's working object;
// a map of a host's contours owns only those.
struct IsolithMap {
    // Each constructor fills exactly one of the two members, and the rest of the code tells the
    // kinds apart by whether session is set.
    explicit IsolithMap(const GridView& grid) { session.emplace(grid); }
    explicit IsolithMap(MapContours contours) : given(std::move(contours)) {}
    std::optional<MapSession> session;
    std::optional<MapContours> given;
};

namespace {

// isolith's single working object allows one map of a grid per process.
std::atomic<bool> gMapExists{false};

MapContours& SessionOf(IsolithMap* map) {
    if (!map) throw MapError("no map given");
    return map->session ? map->session->contours() : *map->given;
}

MapSession& GridSessionOf(IsolithMap* map) {
    // Called only for its null check, which must come before map is read below.
    SessionOf(map);
    if (!map->session) throw MapError("a map of given contours has no grid to contour");
    return *map->session;
}

template <class T>
const T& At(const std::vector<T>& items, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(items.size())) throw MapError(std::string("no such ") + what);
    return items[static_cast<std::size_t>(index)];
}

// Without a callback the result is an empty function, which the receiver can test for. Otherwise
// any nonzero answer from the host counts as a wish to stop.
std::function<bool()> HostStop(IsolithMapStop stop, void* context) {
    if (!stop) return {};
    return [stop, context] { return stop(context) != 0; };
}

int CopyWkb(const std::vector<unsigned char>& wkb, unsigned char* out, int capacity) {
    // CopyOut narrows the size to int, so a larger geometry has to be refused before it.
    if (wkb.size() > static_cast<std::size_t>(INT32_MAX)) throw MapError("a geometry too large for the interface");
    return CopyOut(wkb, out, capacity);
}

}  // namespace

extern "C" {

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapStyleInit(IsolithMapStyle* style, int size) {
    return Guarded(-1, [&] {
        // The size is compared before anything is written, since a host built with a different
        // struct layout could otherwise be written past its end.
        if (!style || size != static_cast<int>(sizeof(IsolithMapStyle)))
            throw MapError("the style is not of this library's version");
        InitCStyle(*style);
        return 0;
    });
}

ISOLITH_MAP_API IsolithMap* ISOLITH_CALL IsolithMapCreate(int nx, int ny, const double* x, const double* y,
                                                          const double* z, const int* valid, double* minimum,
                                                          double* maximum) {
    return Guarded<IsolithMap*>(nullptr, [&] {
        // The exchange tests and claims the flag in one step, so two threads cannot both get
        // through. It stands outside the try block on purpose: a refused call must not clear the
        // flag that belongs to the existing map.
        if (gMapExists.exchange(true)) throw MapError("another map is in use");
        try {
            auto map = std::make_unique<IsolithMap>(GridView{nx, ny, x, y, z, valid});
            if (minimum) *minimum = map->session->range().minimum;
            if (maximum) *maximum = map->session->range().maximum;
            // From here the host owns the map and must give it back to IsolithMapDelete.
            return map.release();
        } catch (...) {
            // Reached only by the call that claimed the flag. Without this, one rejected grid
            // would block every later grid map in the process.
            gMapExists = false;
            throw;
        }
    });
}

ISOLITH_MAP_API void ISOLITH_CALL IsolithMapDelete(IsolithMap* map) {
    if (!map) return;
    // Read before the delete, because the map is gone afterwards. The flag is cleared last, so no
    // new grid map can start while the old session is still releasing the working object.
    const bool ownsWorkingObject = map->session.has_value();
    delete map;
    if (ownsWorkingObject) gMapExists = false;
}

ISOLITH_MAP_API IsolithMap* ISOLITH_CALL IsolithMapCreateFromContours(const IsolithMapContours* contours, int size) {
    return Guarded<IsolithMap*>(nullptr, [&] {
        if (!contours || size != static_cast<int>(sizeof(IsolithMapContours)))
            throw MapError("the contours are not of this library's version");
        // gMapExists is not touched, so maps of given contours can exist beside each other and
        // beside a grid map.
        return std::make_unique<IsolithMap>(ReadGivenContours(*contours)).release();
    });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapContour(IsolithMap* map, int count, const double* levels) {
    return Guarded(-1, [&] {
        MapSession& session = GridSessionOf(map);
        if (count < 1 || count > kMaxLevels || !levels)
            throw MapError("a map needs 1 to " + std::to_string(kMaxLevels) + " levels");
        // The levels are copied, so the host's array is needed only during this call.
        session.Contour(std::vector<double>(levels, levels + count));
        return 0;
    });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapCounts(IsolithMap* map, int* levels, int* polygons, int* isolines) {
    return Guarded(-1, [&] {
        // These counts bound the indices a host may pass on: isoline pieces, for instance, run
        // from 0 to isolines - 1.
        const ContourResult& result = SessionOf(map).result();
        if (levels) *levels = static_cast<int>(result.levels.size());
        if (polygons) *polygons = static_cast<int>(result.polygons.size());
        if (isolines) *isolines = static_cast<int>(result.lines.size());
        return 0;
    });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapDraw(IsolithMap* map, const IsolithMapStyle* style, int kind,
                                                const char* file) {
    return Guarded(-1, [&] {
        MapContours& contours = SessionOf(map);
        if (!style || !file) throw MapError("a style and a file are needed");
        // kind arrives as a plain int and could hold any value. Once this has passed, the choice
        // below has just two cases.
        if (kind != ISOLITH_MAP_PNG && kind != ISOLITH_MAP_JPEG) throw MapError("the picture is PNG or JPEG");
        contours.Draw(FromCStyle(*style), kind == ISOLITH_MAP_PNG ? PictureKind::kPng : PictureKind::kJpeg, file);
        return 0;
    });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapMakeBandRegions(IsolithMap* map, IsolithMapStop stop, void* context) {
    return Guarded(-1, [&] { return static_cast<int>(SessionOf(map).MakeRegions(HostStop(stop, context)).size()); });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapBandRegion(IsolithMap* map, int index, int* band, double* lower,
                                                      double* upper, unsigned char* wkb, int capacity) {
    return Guarded(-1, [&] {
        // The region is held by reference inside the map, and only its encoded geometry is made
        // anew on each call.
        const BandRegion& region = At(SessionOf(map).regions(), index, "band region");
        if (band) *band = region.band;
        if (lower) *lower = region.lower;
        if (upper) *upper = region.upper;
        // Band and bounds are already written by now, so a call with a null wkb returns them
        // together with the byte count needed for a second call.
        return CopyWkb(RegionWkb(region.polygons), wkb, capacity);
    });
}

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapIsoline(IsolithMap* map, int index, double* level, unsigned char* wkb,
                                                   int capacity) {
    return Guarded(-1, [&] {
        // The index runs over pieces, not levels: one level can have several pieces, each with its
        // own index.
        const IsolinePiece& piece = At(SessionOf(map).result().lines, index, "isoline piece");
        if (level) *level = piece.level;
        return CopyWkb(LineWkb(piece.points), wkb, capacity);
    });
}

// Vector output.

ISOLITH_MAP_API int ISOLITH_CALL IsolithMapWriteVector(IsolithMap* map, const char* file,
                                                       const IsolithMapVectorOptions* options, IsolithMapStop stop,
                                                       void* context) {
    return Guarded(
        -1, [&] { return WriteMapVector(SessionOf(map), FromCVectorOptions(file, options), HostStop(stop, context)); });
}

}  // extern "C"

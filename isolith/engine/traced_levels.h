#pragma once

#include <memory>
#include <vector>

#include "isolith/common/arena.h"
#include "isolith/engine/grid.h"
#include "isolith/engine/isolines.h"
#include "isolith/engine/line.h"
#include "isolith/engine/tracer_pool.h"

namespace isolith {

// A contour polygon of one level and what ClassifyStart said for its path.
struct TracedPolygon {
    std::unique_ptr<GLine> polygon;
    int depression;
};

// One level traced over the grid and built into its isoline and polygons,
// the polygons in the slot order of their paths, waiting to be placed. The
// lines of both come from the level's arena, which must outlive them: it is
// declared first, so that it goes last.
struct TracedLevel {
    std::unique_ptr<Arena> arena;
    std::unique_ptr<GIsoline> isoline;
    std::vector<TracedPolygon> polygons;
};

// Receives the traced levels in level order, one call at a time; false
// (out of storage) ends the pass.
class LevelSink {
public:
    virtual ~LevelSink() = default;
    virtual bool Take(int level, TracedLevel& traced) = 0;
};

// Traces the count levels on the job runner's threads, each thread with a
// tracer of its own, and hands every level to the sink in level order while
// later levels are still being traced. A level depends only on the grid, so
// what the sink receives is the same for any number of threads. The sink is
// called on whichever of the job's threads finished the level that was due,
// never by two at once. True when the sink took every level; false when
// storage ran out, in a tracer or in the sink, which ends the pass there.
// The tracers come from the pool and go back to it. Reads the grid only.
bool TraceLevelsInOrder(const GridModel& grid, const double* levels, int count, TracerPool& tracers, LevelSink& sink);

}  // namespace isolith

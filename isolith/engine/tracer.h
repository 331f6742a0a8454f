#pragma once

#include <cstdlib>
#include <memory>
#include <vector>

#include "isolith/common/uninitialised_allocator.h"
#include "isolith/engine/crossing_point.h"
#include "isolith/engine/grid.h"

namespace isolith {

// Two crossing points joined inside one cell, with the cells across the
// edges that hold them, the cell slot it was put in and, when it was cheap
// to know while tracing, what ClassifyStart answers for it (else -1). The
// segment carries copies of its points, so that a walk finds what it
// appends in the one record it matched.
struct Segment {
    CrossingPoint first;
    CrossingPoint second;
    int firstNeighbour;
    int secondNeighbour;
    int slot;
    int startsDepression;
};

// One walked path: count points in walking order, the last one repeating
// the first when it closed; indices of the last regular and the last
// boundary point, -1 when the path has none.
struct Path {
    const CrossingPoint* points;
    int count;
    int lastRegular;
    int lastBoundary;
};

// Finds where a level crosses the cell edges of the bordered grid, joins the
// crossings cell by cell into segments and walks the segments into paths
// with the higher values on the left. The ghost border makes every path
// close round the region above the level.
class Tracer {
public:
    // Discards earlier arrays and makes new ones for this grid; false (and
    // no arrays) when the storage cannot be had.
    bool Prepare(const GridModel& grid);
    // Takes the arrays prepared for a grid of the same columns and rows for
    // this one (they hold nothing of a grid's values once its levels were
    // walked whole); false, and nothing changed, for other sizes.
    bool Rebind(const GridModel& g);
    // Gives back what a busy level grew the arrays to, keeping the slots.
    void Trim();
    // Crossing points, segments and cell slots for level z. The arrays grow
    // when a level needs more room than they have; std::bad_alloc when they
    // cannot.
    void TraceLevel(double z);
    // 1 when the path starting in this slot encloses lower values, 0 higher.
    int ClassifyStart(int slot) const;
    // Walks the path starting in this slot, marking every segment it uses.
    Path WalkPath(int slot, int depression);

    int SegmentCount() const { return segmentCount; }
    // The slot that still holds segment g, or -1 once a walk has used it.
    int UnusedSlotOf(int g) const {
        const int s = segments[static_cast<size_t>(g)].slot;
        return slots[static_cast<size_t>(s)] == g + 1 ? s : -1;
    }
    // Crossing points found by the last TraceLevel.
    int PointCount() const { return pointCount; }

private:
    void Release();
    // A crossing point of kind 0 stands for no crossing.
    static bool Present(const CrossingPoint& p) { return p.kind != 0.0; }
    void AddSegment(int slot, const CrossingPoint& a, const CrossingPoint& b, int na, int nb);
    void MakeSegments(int cell, const CrossingPoint& B, const CrossingPoint& L, const CrossingPoint& R,
                      const CrossingPoint& T, double z);
    bool PairAcrossBLTR(int cell, double z) const;
    void MakeRoom(size_t more);
    void Append(const CrossingPoint& p, Path& path);
    // Whether nodes first to last of the row lie above z, into above[0 ...].
    void MarkAbove(int row, int first, int last, double z, unsigned char* above) const;

    const GridModel* grid = nullptr;
    int columns = 0;  // of the grid prepared for
    int rows = 0;
    int pointCount = 0;
    int segmentCount = 0;
    // Sized for the busiest level seen, which writes only what it needs: the
    // room a level does not use is never written, so it costs no memory.
    template <class T>
    using Scratch = std::vector<T, UninitialisedAllocator<T>>;
    Scratch<Segment> segments;
    // The crossing on the top edge of the cell below, one per column.
    std::vector<CrossingPoint> columnCrossings;
    struct FreeStorage {
        void operator()(int* p) const { std::free(p); }
    };
    // Two per bordered node: the segment number plus one, or 0 for none. A
    // walk empties every slot it uses and every level is walked whole, so
    // they are all 0 again when a level has been walked.
    std::unique_ptr<int[], FreeStorage> slots;
    // Room for the longest path a level could have; a walk writes only its
    // own points.
    Scratch<CrossingPoint> pathBuffer;
    // The tiles of the current tile row that the level may cross.
    std::vector<int> crossedTiles;
};

}  // namespace isolith

#pragma once

#include <memory>
#include <vector>

#include "isolith/engine/bush.h"
#include "isolith/engine/edge_slabs.h"
#include "isolith/engine/line.h"
#include "isolith/common/world_rect.h"

namespace isolith {

// The rectangle outside which the line's even-odd test cannot hold. In Y it
// is the line's bounds (no edge spans a y outside them). Right of the bounds
// no crossing lies beyond the point; left of them every edge spanning y
// crosses beyond it, and the test's edges form a closed cycle (the last
// vertex joins the first), which a horizontal line crosses an even number
// of times. X keeps a margin of a few units in the last place for the
// rounding of the crossing position, and is unbounded for coordinates so
// large that the crossing arithmetic could overflow; a line with a
// coordinate that is not a number is not bounded. Returns false when the
// test never holds (fewer than three vertices).
bool ContainmentRange(const GLine& line, WorldRect& range);

// Finds, among a growing sequence of nodes, the last whose first polygon
// contains a point: the node a search from the last entry to the first
// finds. Entries are filed in buckets of a uniform grid over the world
// extent by their containment range; a query looks only at the entries of
// its bucket (and at the few whose range spans many buckets), from the
// highest entry number down. The bucket grid starts coarse and is refined
// as entries come, down to about two by two cells of the node grid. A large
// polygon that is tested again and again gets its edges filed by slabs,
// which give the same answer.
class ContainmentIndex {
public:
    // Forgets every entry; the buckets cover extent, the world rectangle of
    // a grid of gridColumns x gridRows nodes.
    void Reset(const WorldRect& extent, int gridColumns, int gridRows);
    // Entry numbers must rise with each call.
    void Add(int entry, const GLine* polygon);
    // The highest entry whose polygon contains the first vertex of
    // `polygon`, or -1. nodeAt(entry) gives the entry's node.
    template <class NodeAt>
    int FindLast(const GLine& polygon, NodeAt nodeAt) const;

private:
    // What the index keeps of one entry.
    struct Filed {
        int entry;
        WorldRect range;
        int tests = 0;
        std::unique_ptr<EdgeSlabs> slabs;
    };

    // Whether the node of a filed entry has a first polygon that contains (x, y).
    bool Contains(Filed& filed, const GBush& node, double x, double y) const;
    int BucketX(double x) const;
    int BucketY(double y) const;
    void File(int at);
    // Sets the bucket grid and files every entry again.
    void Layout(int newColumns, int newRows);

    WorldRect extent;
    int columns = 1;
    int rows = 1;
    int mostColumns = 1;
    int mostRows = 1;
    double scaleX = 0.0;
    double scaleY = 0.0;
    int highest = -1;
    // Buckets and the wide list hold positions in `filed`, which rise with
    // the entry numbers.
    mutable std::vector<Filed> filed;
    std::vector<std::vector<int>> buckets;  // made with the first entry
    std::vector<int> wide;
};

template <class NodeAt>
int ContainmentIndex::FindLast(const GLine& polygon, NodeAt nodeAt) const {
    if (polygon.vertexCount < 1) {
        // Every line contains the first vertex of a line without vertices.
        for (int k = highest; k >= 0; --k)
            if (nodeAt(k)->FirstPolygon()) return k;
        return -1;
    }
    const double x = polygon.xs[0];
    const double y = polygon.ys[0];
    // A coordinate that is not a number is inside nothing.
    if (x != x || y != y || buckets.empty()) return -1;
    const std::vector<int>& local = buckets[static_cast<size_t>(BucketY(y)) * columns + BucketX(x)];
    auto a = local.rbegin();
    auto b = wide.rbegin();
    while (a != local.rend() || b != wide.rend()) {
        int at;
        if (b == wide.rend() || (a != local.rend() && *a > *b))
            at = *a++;
        else
            at = *b++;
        Filed& f = filed[static_cast<size_t>(at)];
        if (Contains(f, *nodeAt(f.entry), x, y)) return f.entry;
    }
    return -1;
}

}  // namespace isolith

#include "isolith/engine/tracer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "isolith/engine/edge_crossing.h"

namespace isolith {

namespace {

// Room for every crossing of the border rows to start with; a busy level
// makes the arrays grow (MakeRoom), so nothing is ever written past them.
size_t StartingRoom(const GridModel& g) {
    return std::min<size_t>(2 * static_cast<size_t>(g.nodeCount), 8 * (static_cast<size_t>(g.columns) + g.rows) + 1024);
}

}  // namespace

bool Tracer::Prepare(const GridModel& g) {
    Release();
    grid = &g;
    columns = g.columns;
    rows = g.rows;
    try {
        const size_t start = StartingRoom(g);
        segments.resize(start);
        pathBuffer.resize(start);
        columnCrossings.assign(static_cast<size_t>(g.columns), CrossingPoint{0, 0, 0});
        crossedTiles.reserve(static_cast<size_t>(g.blocks.BlocksPerRow()));
    } catch (const std::exception&) {
        // bad_alloc, or length_error for a size no vector can hold
        Release();
        return false;
    }
    // Zeroed storage from the system costs nothing until a level writes to
    // it: a smooth grid touches few of its slots.
    slots.reset(static_cast<int*>(std::calloc(2 * static_cast<size_t>(std::max(0, g.nodeCount)) + 1, sizeof(int))));
    if (!slots) {
        Release();
        return false;
    }
    return true;
}

bool Tracer::Rebind(const GridModel& g) {
    if (!slots || g.columns != columns || g.rows != rows) return false;
    grid = &g;
    return true;
}

void Tracer::Trim() {
    if (!grid) return;
    const size_t start = StartingRoom(*grid);
    if (segments.size() > start) Scratch<Segment>(start).swap(segments);
    if (pathBuffer.size() > start) Scratch<CrossingPoint>(start).swap(pathBuffer);
}

void Tracer::Release() {
    // swap with empty vectors: clear() alone would keep the storage.
    Scratch<Segment>().swap(segments);
    std::vector<CrossingPoint>().swap(columnCrossings);
    slots.reset();
    Scratch<CrossingPoint>().swap(pathBuffer);
    std::vector<int>().swap(crossedTiles);
    pointCount = 0;
    segmentCount = 0;
    columns = rows = 0;
}

void Tracer::MakeRoom(size_t more) {
    const size_t needed = static_cast<size_t>(segmentCount) + more;
    if (needed >= INT_MAX || static_cast<size_t>(pointCount) + more >= INT_MAX) throw std::bad_alloc();
    if (needed > segments.size()) segments.resize(std::max(needed, 2 * segments.size()));
}

void Tracer::AddSegment(int slot, const CrossingPoint& a, const CrossingPoint& b, int na, int nb) {
    // Every closed path starts with a segment whose first neighbour is the
    // cell to the right; ClassifyStart then compares this cell's BR and TR,
    // which are in cache now.
    const int cell = slot / 2;
    const double* v = grid->values.get();
    const int depression = na == cell + 1 ? (v[cell + grid->columns + 1] > v[cell + 1] ? 0 : 1) : -1;
    segments[static_cast<size_t>(segmentCount)] = {a, b, na, nb, slot, depression};
    slots[static_cast<size_t>(slot)] = ++segmentCount;
}

void Tracer::MarkAbove(int row, int first, int last, double z, unsigned char* above) const {
    const GridModel& g = *grid;
    const size_t start = static_cast<size_t>(row) * g.columns;
    const std::int32_t* flags = g.flags.get() + start;
    const double* values = g.values.get() + start;
    for (int c = first; c <= last; ++c) above[c - first] = static_cast<unsigned char>((flags[c] > 0) & (values[c] > z));
}

void Tracer::TraceLevel(double z) {
    const GridModel& g = *grid;
    const CellBlocks& blocks = g.blocks;
    const int W = g.columns;
    const double* v = g.values.get();
    const std::int32_t* f = g.flags.get();
    const double* X = g.xs.get();
    const double* Y = g.ys.get();
    pointCount = 0;
    segmentCount = 0;
    const CrossingPoint none{0, 0, 0};
    std::fill(columnCrossings.begin(), columnCrossings.end(), none);
    CrossingPoint* below = columnCrossings.data();
    double position = 0.0;
    double kind = 0.0;
    // Whether each node of the block's two rows lies above the level: an
    // edge can only cross where exactly one of its ends does, which spares
    // the full test on most edges.
    unsigned char lower[CellBlocks::kCells + 1];
    unsigned char upper[CellBlocks::kCells + 1];
    const int cellRows = g.rows - 1;
    for (int t = 0; t * CellBlocks::kRows < cellRows; ++t) {
        // A tile or block the level cannot cross has no crossing on any edge
        // of its nodes, so none comes in from below or left either: the
        // crossings kept for the cells above and right are none already.
        crossedTiles.clear();
        for (int b = 0; b < blocks.BlocksPerRow(); ++b)
            if (blocks.TileMayCross(t, b, z)) crossedTiles.push_back(b);
        if (crossedTiles.empty()) continue;
        const int lastRow = std::min(cellRows, (t + 1) * CellBlocks::kRows);
        for (int r = t * CellBlocks::kRows; r < lastRow; ++r) {
            // A cell adds at most two points and two segments.
            MakeRoom(2 * static_cast<size_t>(W));
            CrossingPoint left = none;
            for (const int b : crossedTiles) {
                if (!blocks.BlockMayCross(r, b, z)) {
                    left = none;
                    continue;
                }
                const int first = b * CellBlocks::kCells;
                const int end = std::min(first + CellBlocks::kCells, W - 1);
                MarkAbove(r, first, end, z, lower);
                MarkAbove(r + 1, first, end, z, upper);
                for (int c = first; c < end; ++c) {
                    const int k = c - first;
                    const int idx = r * W + c;
                    const int br = idx + 1;
                    const int tr = idx + W + 1;
                    const int tl = idx + W;
                    CrossingPoint R = none;
                    CrossingPoint T = none;
                    if (lower[k + 1] != upper[k + 1] &&
                        EdgeCrossing({v[br], f[br] > 0, Y[r]}, {v[tr], f[tr] > 0, Y[r + 1]}, z, position, kind)) {
                        R = {X[c + 1], position, kind};
                        ++pointCount;
                    }
                    if (upper[k] != upper[k + 1] &&
                        EdgeCrossing({v[tl], f[tl] > 0, X[c]}, {v[tr], f[tr] > 0, X[c + 1]}, z, position, kind)) {
                        T = {position, Y[r + 1], kind};
                        ++pointCount;
                    }
                    if (Present(below[c]) || Present(left) || Present(R) || Present(T))
                        MakeSegments(idx, below[c], left, R, T, z);
                    left = R;
                    below[c] = T;
                }
            }
        }
    }
    // A path uses each segment once and starts with two points.
    const size_t longest = static_cast<size_t>(segmentCount) + 1;
    if (longest > pathBuffer.size()) {
        // Emptied first: the points of earlier walks are not needed, and
        // moving them would write pages of the new room for nothing.
        const size_t room = std::max(longest, 2 * pathBuffer.size());
        pathBuffer.clear();
        pathBuffer.resize(room);
    }
}

void Tracer::MakeSegments(int cell, const CrossingPoint& B, const CrossingPoint& L, const CrossingPoint& R,
                          const CrossingPoint& T, double z) {
    const int W = grid->columns;
    const int right = cell + 1, above = cell + W, leftCell = cell - 1, belowCell = cell - W;
    const int slot0 = 2 * cell;
    const bool b = Present(B), l = Present(L), r = Present(R), t = Present(T);
    if (!b) {
        if (r && t)
            AddSegment(slot0, R, T, right, above);
        else if (r && l)
            AddSegment(slot0, R, L, right, leftCell);
        else if (t && l)
            AddSegment(slot0, T, L, above, leftCell);
        return;
    }
    if (!r && t) {
        AddSegment(slot0, B, T, belowCell, above);
    } else if (!r && l) {
        AddSegment(slot0, B, L, belowCell, leftCell);
    } else if (r && !t) {
        AddSegment(slot0, B, R, belowCell, right);
    } else if (r && t && l) {
        // A saddle: join the crossings in two pairs through the cell.
        if (PairAcrossBLTR(cell, z)) {
            AddSegment(slot0, B, R, belowCell, right);
            AddSegment(slot0 + 1, T, L, above, leftCell);
        } else {
            AddSegment(slot0, R, T, right, above);
            AddSegment(slot0 + 1, L, B, leftCell, belowCell);
        }
    }
}

// Pairing X (true) separates corners BL and TR from each other, pairing Y
// corners BR and TL. Missing corners decide first; with all four present the
// centre value does.
bool Tracer::PairAcrossBLTR(int cell, double z) const {
    const GridModel& g = *grid;
    const int W = g.columns;
    const int bl = cell, br = cell + 1, tr = cell + W + 1, tl = cell + W;
    const bool hasBL = g.HoldsData(bl), hasBR = g.HoldsData(br);
    const bool hasTR = g.HoldsData(tr), hasTL = g.HoldsData(tl);
    if (!hasBL) return !hasTR;
    if (!hasBR) return hasTL;
    if (!hasTR) return false;
    if (!hasTL) return true;
    const double* v = g.values.get();
    const double centre = (((v[br] + v[bl]) + v[tr]) + v[tl]) * 0.25;
    return (v[bl] >= z && centre > z) || (v[bl] < z && centre < z);
}

int Tracer::ClassifyStart(int slot) const {
    const Segment& s = segments[static_cast<size_t>(slots[static_cast<size_t>(slot)] - 1)];
    if (s.startsDepression >= 0) return s.startsDepression;
    const int n = s.firstNeighbour;
    const GridModel& g = *grid;
    if (n < 0 || n >= g.nodeCount - g.columns) return 1;
    return g.values[n + g.columns] > g.values[n] ? 0 : 1;
}

void Tracer::Append(const CrossingPoint& p, Path& path) {
    const int at = path.count++;
    pathBuffer[static_cast<size_t>(at)] = p;
    if (p.kind > 0)
        path.lastRegular = at;
    else
        path.lastBoundary = at;
}

Path Tracer::WalkPath(int slot, int depression) {
    Path path{pathBuffer.data(), 0, -1, -1};
    const Segment& start = segments[static_cast<size_t>(slots[static_cast<size_t>(slot)] - 1)];
    int previous = slot / 2;
    int next;
    if (depression == 1) {
        Append(start.first, path);
        Append(start.second, path);
        next = start.secondNeighbour;
    } else {
        Append(start.second, path);
        Append(start.first, path);
        next = start.firstNeighbour;
    }
    slots[static_cast<size_t>(slot)] = 0;

    // The last point lies on the edge between the previous cell and the next
    // one, and an edge holds at most one crossing: the segment of the next
    // cell that continues the path is the one with a point on that edge,
    // whose neighbour there is the previous cell. Matching that rather than
    // the coordinates keeps the walk on its own crossing where the crossings
    // next to a node round onto the node's position.
    const int cells = grid->nodeCount;
    for (;;) {
        if (next < 0 || next >= cells) break;
        bool continued = false;
        for (int t = 2 * next; t <= 2 * next + 1 && !continued; ++t) {
            const int g = slots[static_cast<size_t>(t)] - 1;
            if (g < 0) continue;
            const Segment& s = segments[static_cast<size_t>(g)];
            if (s.firstNeighbour == previous) {
                Append(s.second, path);
                previous = next;
                next = s.secondNeighbour;
            } else if (s.secondNeighbour == previous) {
                Append(s.first, path);
                previous = next;
                next = s.firstNeighbour;
            } else {
                continue;
            }
            slots[static_cast<size_t>(t)] = 0;
            continued = true;
        }
        if (!continued) break;
    }
    return path;
}

}  // namespace isolith

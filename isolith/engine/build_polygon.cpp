#include "isolith/engine/build_polygon.h"

#include <new>
#include <utility>

namespace isolith {

namespace {

// A polygon holds every point of its path in path order, so a piece's run
// is a stretch of the polygon's vertices: both in one arena, the piece reads
// them there, which spares a second copy of nearly every vertex.
std::unique_ptr<GLine> MakePiece(const Path& path, const GLine* polygon, int start, int length, double level,
                                 Arena* arena) {
    auto piece = polygon && arena ? GLine::ViewOf(*polygon, start, length, *arena)
                                  : GLine::FromPath(length, path.points + start, arena);
    piece->polygon = 0;
    piece->level = level;
    return piece;
}

// The tail held back from the end of a closed path continues into the head
// run; the repeated start vertex is dropped by the append. The head run is
// appended in path order even when its ends share a position (crossings on
// two edges of one node that round to the node), where going the way round
// would drop the run.
std::unique_ptr<GLine> JoinTail(std::unique_ptr<GLine> tail, std::unique_ptr<GLine> head) {
    if (tail->AppendDirect(head.get(), 0, head->vertexCount - 1) < 0) throw std::bad_alloc();
    return tail;
}

}  // namespace

void CutIsolinePieces(const Path& path, double level, GIsoline& isoline, Arena* arena, const GLine* polygon) {
    const int n = path.count;
    const int lastBoundary = path.lastBoundary;
    if (n < 1) return;
    if (lastBoundary < 0) {
        isoline.AddLine(MakePiece(path, polygon, 0, n, level, arena));
        return;
    }
    std::unique_ptr<GLine> tail;
    if (lastBoundary + 1 < n) tail = MakePiece(path, polygon, lastBoundary + 1, n - 1 - lastBoundary, level, arena);
    int start = 0;
    int length = 0;
    for (int i = 0; i < lastBoundary; ++i) {
        if (path.points[i].kind > 0) {
            ++length;
            continue;
        }
        if (length > 0) {
            auto piece = MakePiece(path, polygon, start, length, level, arena);
            if (tail && start == 0) piece = JoinTail(std::move(tail), std::move(piece));
            isoline.AddLine(std::move(piece));
        }
        start = i + 1;
        length = 0;
    }
    if (length >= 2) {
        auto piece = MakePiece(path, polygon, start, length, level, arena);
        if (tail) piece = JoinTail(std::move(tail), std::move(piece));
        isoline.AddLine(std::move(piece));
    } else if (tail) {
        isoline.AddLine(std::move(tail));
    }
}

std::unique_ptr<GLine> BuildPolygon(Tracer& tracer, int slot, GIsoline& isoline, double level, int depression,
                                    Arena* arena) {
    const Path path = tracer.WalkPath(slot, depression);
    // The polygon first, so that the pieces can read their vertices in it.
    auto polygon = GLine::FromPath(path.count, path.points, arena);
    if (polygon) {
        polygon->polygon = 1;
        polygon->level = level;
    }
    CutIsolinePieces(path, level, isoline, arena, polygon.get());
    return polygon;
}

}  // namespace isolith

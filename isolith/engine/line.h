#pragma once

#include <memory>

#include "isolith/common/arena.h"
#include "isolith/common/world_rect.h"
#include "isolith/engine/crossing_point.h"

namespace isolith {

// The calculation stores a polygon's band in its colours as a negated colour
// id (see GLine); these name the conversion each way.
constexpr int ColorIdOfBand(int band) {
    return -band;
}
constexpr int BandOfColorId(int colorId) {
    return -colorId;
}

// The vertex list of the system: contour polygons and isoline pieces alike.
// Colour values of 1 or more are colour references; 0 or less stand for the
// colour index -value, resolved through the drawing-object tree.
class GLine : public ArenaOrHeap {
public:
    GLine() = default;
    virtual ~GLine() = default;
    GLine(const GLine&) = delete;
    GLine& operator=(const GLine&) = delete;

    // A line with the x and y of n path points, bounds set; null when n < 1.
    // std::bad_alloc when the storage cannot be had. The vertices sit in the
    // same block as the object, which comes from the arena when one is
    // given; the line must then go before the arena.
    static std::unique_ptr<GLine> FromPath(int n, const CrossingPoint* points, Arena* arena = nullptr);
    // A line of n of whole's vertices from index start, bounds set, that
    // reads them where they are instead of holding a copy: whole must come
    // from the same arena, which keeps its block until the arena goes, even
    // once whole is destroyed. The first append or Allocate moves the line
    // to storage of its own, so nothing ever writes into whole's vertices.
    // Null when the vertices are not whole's; std::bad_alloc as FromPath.
    static std::unique_ptr<GLine> ViewOf(const GLine& whole, int start, int n, Arena& arena);

    // Replaces the vertices by n uninitialised ones; returns n, or -1 (and no
    // vertices) when n < 1 or the storage cannot be had.
    int Allocate(int n);
    void ClearVertices();
    // 1, or -1 when i is not a vertex.
    int GetVertex(int i, double& x, double& y) const;
    // An exact repeat of the last vertex is dropped. Returns vertexCount.
    int AppendVertex(double x, double y);
    // Appends other's vertices from `from` to `to`; on a closed line the
    // shorter way round is taken unless the direct way is strictly shorter.
    // Returns vertexCount, or -1 (nothing appended) when an index is not a
    // vertex of other or the room for other's vertices cannot be had.
    int AppendRange(const GLine* other, int from, int to);
    // Appends other's vertices from `from` to `to` in index order, also on
    // a closed line. Returns vertexCount, or -1 as AppendRange.
    int AppendDirect(const GLine* other, int from, int to);
    bool IsClosed() const;
    // 0, or -1 (bounds untouched) without vertices.
    int UpdateBounds();
    // Even-odd rule with a ray towards larger X.
    bool ContainsPoint(double x, double y) const;
    bool ContainsFirstVertexOf(const GLine& other) const;
    double Distance(int i, int j) const;
    double Length(int from, int to) const;
    void SetLevel(double newLevel) { level = newLevel; }

    double level = 0.0;
    int vertexCount = 0;
    // Views into one block, xs[0 .. vertexCount-1] and ys likewise: the
    // line's own, or, for a line made by ViewOf, another line's.
    double* xs = nullptr;
    double* ys = nullptr;
    WorldRect bounds;
    int fillColor = 0x00FFFFFF;
    int lineColor = 0;
    // 1: painted as a filled polygon; 0: as a polyline.
    int polygon = 0;

private:
    // Makes room for `wanted` vertices, keeping the present ones.
    bool Reserve(int wanted);
    // Whether from and to are vertices of another line and room for all of
    // its vertices could be had.
    bool CanAppendFrom(const GLine* other, int from, int to);

    // Declared ahead of the storage pointer, it fills the gap the int fields
    // above leave before an 8-byte field: a calculation makes millions of
    // lines.
    int capacity = 0;
    // Vertex storage of its own once the line outgrows (or drops) the
    // vertices it was made with; null while the vertices sit behind the
    // object, in another line's (ViewOf), or there are none.
    std::unique_ptr<double[]> storage;
};

}  // namespace isolith

#include "isolith/engine/working_object.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <vector>

#include "isolith/engine/build_polygon.h"
#include "isolith/engine/placement.h"

namespace isolith {

int GContourPolygon::CalculateContours(int count, const double* levels) {
    DiscardLevels();
    if (count < 1 || !levels) return -1;
    levelValues.reset(new (std::nothrow) double[static_cast<size_t>(count)]);
    if (!levelValues) return -1;
    std::copy(levels, levels + count, levelValues.get());
    levelCount = count;

    DiscardResults();
    treeRoot.reset(new (std::nothrow) GBush());
    isolines.reset(new (std::nothrow) GIsolines());
    if (treeRoot) TraceLevels();
    ListPolylines();
    ListContours();
    return contours ? contours->GetCount() : -1;
}

namespace {

// The rectangle of every node position (the positions need not be sorted).
WorldRect GridExtent(const GridModel& grid) {
    WorldRect extent;
    if (grid.columns < 1 || grid.rows < 1) return extent;
    const auto [x0, x1] = std::minmax_element(grid.xs.get(), grid.xs.get() + grid.columns);
    const auto [y0, y1] = std::minmax_element(grid.ys.get(), grid.ys.get() + grid.rows);
    extent.Set(*x0, *y0, *x1, *y1);
    return extent;
}

}  // namespace

void GContourPolygon::TraceLevels() {
    if (!tracer.Prepare(grid)) return;
    try {
        Placement placement(*treeRoot, nodeListA, nodeListB, GridExtent(grid), grid.columns, grid.rows);
        for (int i = 0; i < levelCount; ++i) {
            const double z = levelValues[i];
            // A first level at the grid minimum is traced just below it, so
            // that the nodes holding the minimum lie inside its polygons.
            const double traced = i == 0 && std::fabs(z - grid.minimum) < 1e-11 ? z - 1e-11 : z;
            tracer.TraceLevel(traced);
            auto isoline = std::make_unique<GIsoline>(z);
            placement.StartLevel(i, baseColorId);
            // Segments are numbered in slot order, so visiting the segments
            // that still hold their slot visits the slots in increasing order
            // without a pass over every cell.
            for (int g = 0; g < tracer.SegmentCount(); ++g) {
                const int slot = tracer.UnusedSlotOf(g);
                if (slot < 0) continue;
                const int depression = tracer.ClassifyStart(slot);
                placement.Place(BuildPolygon(tracer, slot, *isoline, z, depression), depression);
            }
            if (isolines) isolines->InsertSorted(std::move(isoline));
            placement.EndLevel();
        }
    } catch (const std::exception&) {
        // Out of storage (bad_alloc, or length_error for a size no vector
        // can hold): the pass ends here and keeps what it placed.
    }
    tracer.Release();
}

void GContourPolygon::ListPolylines() {
    polylines.reset(new (std::nothrow) GTArray<GLine>(kListGrowth));
    if (!polylines || !isolines) return;
    for (int i = 0; i < isolines->GetSize(); ++i) {
        const GIsoline& isoline = *isolines->Isoline(i);
        for (int k = 0; k < isoline.GetSize(); ++k) {
            GLine* piece = isoline.Piece(k);
            if (piece && piece->vertexCount > 0) polylines->Append(piece);
        }
    }
}

void GContourPolygon::ListContours() {
    contours.reset(new (std::nothrow) GTArray<GLine>(kListGrowth));
    if (!contours || !treeRoot) return;
    // Pre-order (a node's items, then each child's subtree) is the painting
    // order; an explicit stack keeps deep nesting off the call stack.
    std::vector<const GBush*> pending{treeRoot.get()};
    while (!pending.empty()) {
        const GBush* node = pending.back();
        pending.pop_back();
        for (int i = 0; i < node->ItemCount(); ++i) {
            const GBushItem* item = node->Item(i);
            if (item && item->kind == GBushItem::kLine && item->object) contours->Append(item->object.get());
        }
        for (int c = node->ChildCount() - 1; c >= 0; --c) pending.push_back(node->Child(c));
    }
}

}  // namespace isolith

#include "isolith/engine/calculation.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <vector>

#include "isolith/engine/build_polygon.h"
#include "isolith/engine/placement.h"
#include "isolith/engine/tracer.h"

namespace isolith {

std::unique_ptr<double[]> CopyLevels(int count, const double* levels) {
    if (count < 1 || !levels) return nullptr;
    std::unique_ptr<double[]> copy(new (std::nothrow) double[static_cast<size_t>(count)]);
    if (copy) std::copy(levels, levels + count, copy.get());
    return copy;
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

void TraceLevels(const GridModel& grid, int baseColorId, ContourResult& result) {
    Tracer tracer;
    if (!tracer.Prepare(grid)) return;
    // The placement's node lists, empty again when it ends.
    GTArray<GBush> nodeListA{ContourResult::kListGrowth};
    GTArray<GBush> nodeListB{ContourResult::kListGrowth};
    try {
        Placement placement(*result.treeRoot, nodeListA, nodeListB, GridExtent(grid), grid.columns, grid.rows);
        for (int i = 0; i < result.levelCount; ++i) {
            const double z = result.levelValues[i];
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
            if (result.isolines) result.isolines->InsertSorted(std::move(isoline));
            placement.EndLevel();
        }
    } catch (const std::exception&) {
        // Out of storage (bad_alloc, or length_error for a size no vector
        // can hold): the pass ends here and keeps what it placed.
    }
}

void ListPolylines(ContourResult& result) {
    result.polylines.reset(new (std::nothrow) GTArray<GLine>(ContourResult::kListGrowth));
    if (!result.polylines || !result.isolines) return;
    for (int i = 0; i < result.isolines->GetSize(); ++i) {
        const GIsoline& isoline = *result.isolines->Isoline(i);
        for (int k = 0; k < isoline.GetSize(); ++k) {
            GLine* piece = isoline.Piece(k);
            if (piece && piece->vertexCount > 0) result.polylines->Append(piece);
        }
    }
}

void ListContours(ContourResult& result) {
    result.contours.reset(new (std::nothrow) GTArray<GLine>(ContourResult::kListGrowth));
    if (!result.contours || !result.treeRoot) return;
    // Pre-order (a node's items, then each child's subtree) is the painting
    // order; an explicit stack keeps deep nesting off the call stack.
    std::vector<const GBush*> pending{result.treeRoot.get()};
    while (!pending.empty()) {
        const GBush* node = pending.back();
        pending.pop_back();
        for (int i = 0; i < node->ItemCount(); ++i) {
            const GBushItem* item = node->Item(i);
            if (item && item->kind == GBushItem::kLine && item->object) result.contours->Append(item->object.get());
        }
        for (int c = node->ChildCount() - 1; c >= 0; --c) pending.push_back(node->Child(c));
    }
}

}  // namespace

ContourResult CalculateContours(const GridModel& grid, std::unique_ptr<double[]> levels, int count, int baseColorId) {
    ContourResult result;
    result.levelValues = std::move(levels);
    result.levelCount = result.levelValues ? count : 0;
    result.treeRoot.reset(new (std::nothrow) GBush());
    result.isolines.reset(new (std::nothrow) GIsolines());
    if (result.treeRoot) TraceLevels(grid, baseColorId, result);
    ListPolylines(result);
    ListContours(result);
    return result;
}

}  // namespace isolith

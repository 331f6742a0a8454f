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

// Every step below throws when storage runs out (std::bad_alloc, or
// std::length_error for a size no vector can hold).
void TraceLevels(const GridModel& grid, int baseColorId, ContourResult& result) {
    Tracer tracer;
    if (!tracer.Prepare(grid)) throw std::bad_alloc();
    // The placement's node lists, empty again when it ends.
    GTArray<GBush> nodeListA{ContourResult::kListGrowth};
    GTArray<GBush> nodeListB{ContourResult::kListGrowth};
    Placement placement(*result.treeRoot, nodeListA, nodeListB, GridExtent(grid), grid.columns, grid.rows);
    std::vector<std::unique_ptr<GIsoline>> isolines;
    isolines.reserve(static_cast<size_t>(result.levelCount));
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
        isolines.push_back(std::move(isoline));
        placement.EndLevel();
    }
    placement.Finish();
    result.isolines->TakeInLevelOrder(isolines);
}

void Append(GTArray<GLine>& list, GLine* line) {
    if (!list.Append(line)) throw std::bad_alloc();
}

void ListPolylines(ContourResult& result) {
    result.polylines = std::make_unique<GTArray<GLine>>(ContourResult::kListGrowth);
    for (int i = 0; i < result.isolines->GetSize(); ++i) {
        const GIsoline& isoline = *result.isolines->Isoline(i);
        for (int k = 0; k < isoline.GetSize(); ++k) {
            GLine* piece = isoline.Piece(k);
            if (piece && piece->vertexCount > 0) Append(*result.polylines, piece);
        }
    }
}

void ListContours(ContourResult& result) {
    result.contours = std::make_unique<GTArray<GLine>>(ContourResult::kListGrowth);
    // Pre-order (a node's items, then each child's subtree) is the painting
    // order; an explicit stack keeps deep nesting off the call stack.
    std::vector<const GBush*> pending{result.treeRoot.get()};
    while (!pending.empty()) {
        const GBush* node = pending.back();
        pending.pop_back();
        for (int i = 0; i < node->ItemCount(); ++i) {
            const GBushItem* item = node->Item(i);
            if (item && item->kind == GBushItem::kLine && item->object) Append(*result.contours, item->object.get());
        }
        for (int c = node->ChildCount() - 1; c >= 0; --c) pending.push_back(node->Child(c));
    }
}

}  // namespace

ContourResult CalculateContours(const GridModel& grid, int count, const double* levels, int baseColorId) {
    ContourResult result;
    try {
        result.levelValues = std::make_unique<double[]>(static_cast<size_t>(count));
        std::copy(levels, levels + count, result.levelValues.get());
        result.levelCount = count;
        result.treeRoot = std::make_unique<GBush>();
        result.isolines = std::make_unique<GIsolines>();
        TraceLevels(grid, baseColorId, result);
        ListPolylines(result);
        ListContours(result);
    } catch (const std::exception&) {
        // Whatever was made goes with `result`; the lists are emptied
        // before the tree and the isolines they point into.
        return ContourResult();
    }
    return result;
}

}  // namespace isolith

#include "isolith/engine/calculation.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <vector>

#include "isolith/engine/placement.h"
#include "isolith/engine/traced_levels.h"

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

// Places each traced level's polygons into the tree, in level order, and
// keeps its isoline for the collection.
class PlacingSink : public LevelSink {
public:
    PlacingSink(Placement& p, int base, std::vector<std::unique_ptr<GIsoline>>& byLevel, ContourResult& r)
        : placement(p), baseColorId(base), isolines(byLevel), result(r) {}

    bool Take(int level, TracedLevel& traced) override {
        try {
            // The arena goes to the results first: the placed lines live in it.
            result.arenas.push_back(std::move(traced.arena));
            placement.StartLevel(level, baseColorId);
            for (TracedPolygon& p : traced.polygons) placement.Place(std::move(p.polygon), p.depression);
            isolines.push_back(std::move(traced.isoline));
            placement.EndLevel();
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }

private:
    Placement& placement;
    int baseColorId;
    std::vector<std::unique_ptr<GIsoline>>& isolines;
    ContourResult& result;
};

// Every step below throws when storage runs out (std::bad_alloc, or
// std::length_error for a size no vector can hold).
void TraceLevels(const GridModel& grid, int baseColorId, TracerPool& tracers, ContourResult& result) {
    // The placement's node lists, empty again when it ends.
    GTArray<GBush> nodeListA{ContourResult::kListGrowth};
    GTArray<GBush> nodeListB{ContourResult::kListGrowth};
    // The tree's nodes and items live in an arena of the results.
    result.arenas.push_back(std::make_unique<Arena>());
    Placement placement(*result.treeRoot, nodeListA, nodeListB, GridExtent(grid), grid.columns, grid.rows,
                        *result.arenas.back());
    std::vector<std::unique_ptr<GIsoline>> isolines;
    isolines.reserve(static_cast<size_t>(result.levelCount));
    PlacingSink sink(placement, baseColorId, isolines, result);
    if (!TraceLevelsInOrder(grid, result.levelValues.get(), result.levelCount, tracers, sink)) throw std::bad_alloc();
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

ContourResult CalculateContours(const GridModel& grid, int count, const double* levels, int baseColorId,
                                TracerPool& tracers) {
    ContourResult result;
    try {
        result.levelValues = std::make_unique<double[]>(static_cast<size_t>(count));
        std::copy(levels, levels + count, result.levelValues.get());
        result.levelCount = count;
        result.treeRoot = std::make_unique<GBush>();
        result.isolines = std::make_unique<GIsolines>();
        TraceLevels(grid, baseColorId, tracers, result);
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

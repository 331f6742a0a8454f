#pragma once

#include <memory>
#include <optional>

#include "isolith/engine/line.h"
#include "isolith/common/ptr_array.h"
#include "isolith/common/world_rect.h"

namespace isolith {

// One entry of a tree node. Kind 2 owns a line (a contour polygon); items of
// any other kind carry nothing, have no bounds and paint nothing.
class GBushItem : public ArenaOrHeap {
public:
    static constexpr int kLine = 2;

    // A kind 2 item owning the line, with the line's bounds brought up to
    // date; from the arena when one is given.
    static std::unique_ptr<GBushItem> MakeLineItem(std::unique_ptr<GLine> line, Arena* arena = nullptr);

    // The line's bounds, or null when the item has none (a line without
    // vertices has none either).
    const WorldRect* Bounds() const;

    int kind = 0;
    std::unique_ptr<GLine> object;
};

// A node of the drawing-object tree: items, then children, in painting
// order, with the union of the bounds of everything below it.
class GBush : public ArenaOrHeap {
public:
    static constexpr int kNameCapacity = 128;
    // Default names of new nodes and items.
    static constexpr const char* kGroupName = "Group";
    static constexpr const char* kItemName = "Line";

    GBush();
    // Destroys every item and the whole subtree (without deep recursion).
    ~GBush();
    GBush(const GBush&) = delete;
    GBush& operator=(const GBush&) = delete;

    // Stores at most 127 characters; returns how many it stored.
    int SetName(const char* text);
    // Takes ownership; returns the child's index.
    int AddChild(std::unique_ptr<GBush> child);
    // index is clamped into 0 .. number of children (which appends).
    void InsertChild(int index, std::unique_ptr<GBush> child);
    // Takes ownership; returns the item's index.
    int AddItem(std::unique_ptr<GBushItem> item);

    int ChildCount() const { return children.GetSize(); }
    GBush* Child(int i) const { return static_cast<GBush*>(children.GetAt(i)); }
    int ItemCount() const { return items.GetSize(); }
    GBushItem* Item(int i) const { return static_cast<GBushItem*>(items.GetAt(i)); }
    // Item 0's line when it is of kind 2, otherwise null.
    GLine* FirstPolygon() const;
    // The colour table entry for index from this node or its nearest
    // ancestor with a table; 0 when out of range or no table exists.
    int ColorFromIndex(int index) const;

    GBush* parent = nullptr;
    char name[kNameCapacity];
    // Empty while the subtree holds nothing with bounds.
    std::optional<WorldRect> bounds;
    std::unique_ptr<int[]> colors;
    int colorCount = 0;

private:
    // Widens the bounds of this node and of every ancestor by r. A union of
    // minima and maxima gives exactly what a recomputation over all items and
    // children would, so nothing is recomputed.
    void WidenBounds(const WorldRect& r);

    GPtrArray children;  // owned GBush*
    GPtrArray items;     // owned GBushItem*
};

}  // namespace isolith

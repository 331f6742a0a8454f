/*
 * Builds the tree by looking for an already placed polygon that contains each new one. Each level
 * runs StartLevel, its Place calls, then EndLevel; Finish comes once after the last. A depression
 * looks among the current level's listed hills, a hill among the previous level's and then this
 * level's orphan depressions, so the order of the Place calls matters. Lists and indexes only
 * point at nodes; the tree, or the holders until Finish, owns them.
 */
#include "isolith/engine/placement.h"

#include <new>
#include <utility>

#include "isolith/engine/containment.h"

namespace isolith {

namespace {

// The index answers with entry numbers that are positions in the list, so the two must be filled,
// emptied and swapped together.
int FindInList(const ContainmentIndex& index, const GTArray<GBush>& list, const GLine& polygon) {
    return index.FindLast(polygon, [&list](int k) { return list.GetAt(k); });
}

}  // namespace

Placement::Placement(GBush& root, GTArray<GBush>& listA, GTArray<GBush>& listB, const WorldRect& gridExtent,
                     int gridColumns, int gridRows, Arena& nodeArena)
    : previousList(&listA),
      currentList(&listB),
      extent(gridExtent),
      columns(gridColumns),
      rows(gridRows),
      arena(nodeArena) {
    previousIndex.Reset(extent, columns, rows);
    previousList->Clear();
    currentList->Clear();
    auto hillNode = std::make_unique<GBush>();
    auto depressionNode = std::make_unique<GBush>();
    hills = hillNode.get();
    depressions = depressionNode.get();
    // The two go under the root now rather than at the end: the finished tree
    // is the same.
    root.AddChild(std::move(hillNode));
    root.AddChild(std::move(depressionNode));
}

Placement::~Placement() {
    previousList->Clear();
    currentList->Clear();
}

void Placement::StartLevel(int level, int baseColorId) {
    // Level 2 gives currentId -3 and previousId -2: hills take the band above the level,
    // depressions the band below. Level 0 has no band below it and uses baseColorId.
    currentId = ColorIdOfBand(level + 1);
    previousId = level == 0 ? baseColorId : ColorIdOfBand(level);
    inserted.assign(static_cast<size_t>(previousList->GetCount()), 0);
    currentList->Clear();
    currentIndex.Reset(extent, columns, rows);
    holderIndex.Reset(extent, columns, rows);
    holder = nullptr;
}

void Placement::EndLevel() {
    // Emptied before the swap, the old list becomes the next current one. Its index is reset by
    // the next StartLevel.
    previousList->Clear();
    std::swap(previousList, currentList);
    std::swap(previousIndex, currentIndex);
}

void Placement::ListCurrent(GBush* node) {
    const int entry = currentList->GetCount();
    // A node left out would place the next level's hills elsewhere: the
    // calculation ends instead.
    if (!currentList->Append(node)) throw std::bad_alloc();
    currentIndex.Add(entry, node->FirstPolygon());
}

GBush& Placement::Holder() {
    if (!holder) {
        holders.push_back(std::make_unique<GBush>());
        holder = holders.back().get();
    }
    return *holder;
}

void Placement::Finish() {
    // The last level's holder first; no other node joins the depression node.
    for (auto it = holders.rbegin(); it != holders.rend(); ++it) depressions->AddChild(std::move(*it));
    holders.clear();
}

void Placement::Place(std::unique_ptr<GLine> polygon, int depression) {
    if (!polygon) return;
    // The reference stays good after the move, which hands on the pointer and not the object; the
    // colours are set through it later.
    GLine& line = *polygon;
    std::unique_ptr<GBush> node(new (&arena) GBush());
    node->AddItem(GBushItem::MakeLineItem(std::move(polygon), &arena));
    if (depression == 1)
        PlaceDepression(std::move(node), line);
    else
        PlaceHill(std::move(node), line);
}

void Placement::PlaceDepression(std::unique_ptr<GBush> node, GLine& polygon) {
    polygon.fillColor = polygon.lineColor = previousId;
    const int found = FindInList(currentIndex, *currentList, polygon);
    if (found >= 0) {
        currentList->GetAt(found)->AddChild(std::move(node));
        return;
    }
    GBush& orphans = Holder();
    holderIndex.Add(orphans.AddChild(std::move(node)), &polygon);
}

void Placement::PlaceHill(std::unique_ptr<GBush> node, GLine& polygon) {
    polygon.fillColor = polygon.lineColor = currentId;
    GBush* placed = node.get();
    const int k = FindInList(previousIndex, *previousList, polygon);
    if (k >= 0) {
        // The counter puts hills in front of the node's older children yet in their own order:
        // with children D and E, placing A and then B gives A, B, D, E.
        previousList->GetAt(k)->InsertChild(inserted[static_cast<size_t>(k)]++, std::move(node));
        ListCurrent(placed);
        return;
    }
    if (holder) {
        const GBush& orphans = *holder;
        const int found = holderIndex.FindLast(polygon, [&orphans](int c) { return orphans.Child(c); });
        if (found >= 0) {
            holder->Child(found)->AddChild(std::move(node));
            ListCurrent(placed);
            return;
        }
    }
    // Such a hill is not listed, so later polygons inside it are not placed under it.
    hills->AddChild(std::move(node));
}

}  // namespace isolith

#include "isolith/engine/placement.h"

#include <utility>

#include "isolith/engine/containment.h"

namespace isolith {

namespace {

int FindInList(const GTArray<GBush>& list, const GLine& polygon) {
    return FindLastContaining(list.GetCount(), [&list](int k) { return list.GetAt(k); }, polygon);
}

int FindInChildren(const GBush& node, const GLine& polygon) {
    return FindLastContaining(node.ChildCount(), [&node](int k) { return node.Child(k); }, polygon);
}

}  // namespace

Placement::Placement(GBush& root, GTArray<GBush>& listA, GTArray<GBush>& listB)
    : previousList(&listA), currentList(&listB) {
    previousList->Clear();
    currentList->Clear();
    auto hillNode = std::make_unique<GBush>();
    auto depressionNode = std::make_unique<GBush>();
    hills = hillNode.get();
    depressions = depressionNode.get();
    // The two go under the root now rather than at the end: the finished tree
    // is the same, and a pass cut short keeps what it placed.
    root.AddChild(std::move(hillNode));
    root.AddChild(std::move(depressionNode));
}

Placement::~Placement() {
    previousList->Clear();
    currentList->Clear();
}

void Placement::StartLevel(int level, int baseColorId) {
    currentId = -(level + 1);
    previousId = level == 0 ? baseColorId : -level;
    inserted.assign(static_cast<size_t>(previousList->GetCount()), 0);
    currentList->Clear();
    holder = nullptr;
}

void Placement::EndLevel() {
    previousList->Clear();
    std::swap(previousList, currentList);
}

GBush& Placement::Holder() {
    if (!holder) {
        // Holders go in front of the depression node's children when they
        // are made rather than when their level ends: no other node joins
        // the depression node, so the order comes out the same.
        auto made = std::make_unique<GBush>();
        holder = made.get();
        depressions->InsertChild(0, std::move(made));
    }
    return *holder;
}

void Placement::Place(std::unique_ptr<GLine> polygon, int depression) {
    if (!polygon) return;
    GLine& line = *polygon;
    auto node = std::make_unique<GBush>();
    node->AddItem(GBushItem::MakeLineItem(std::move(polygon)));
    if (depression == 1)
        PlaceDepression(std::move(node), line);
    else
        PlaceHill(std::move(node), line);
}

void Placement::PlaceDepression(std::unique_ptr<GBush> node, GLine& polygon) {
    polygon.fillColor = polygon.lineColor = previousId;
    const int found = FindInList(*currentList, polygon);
    if (found >= 0)
        currentList->GetAt(found)->AddChild(std::move(node));
    else
        Holder().AddChild(std::move(node));
}

void Placement::PlaceHill(std::unique_ptr<GBush> node, GLine& polygon) {
    polygon.fillColor = polygon.lineColor = currentId;
    GBush* placed = node.get();
    const int k = FindInList(*previousList, polygon);
    if (k >= 0) {
        previousList->GetAt(k)->InsertChild(inserted[static_cast<size_t>(k)]++, std::move(node));
        currentList->Append(placed);
        return;
    }
    if (holder) {
        const int found = FindInChildren(*holder, polygon);
        if (found >= 0) {
            holder->Child(found)->AddChild(std::move(node));
            currentList->Append(placed);
            return;
        }
    }
    hills->AddChild(std::move(node));
}

}  // namespace isolith

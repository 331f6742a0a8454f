#include "isolith/engine/bush.h"

#include <algorithm>
#include <cstring>

namespace isolith {

std::unique_ptr<GBushItem> GBushItem::MakeLineItem(std::unique_ptr<GLine> line, Arena* arena) {
    std::unique_ptr<GBushItem> item(new (arena) GBushItem());
    item->kind = kLine;
    if (line) line->UpdateBounds();
    item->object = std::move(line);
    return item;
}

const WorldRect* GBushItem::Bounds() const {
    if (kind != kLine || !object || object->vertexCount < 1) return nullptr;
    return &object->bounds;
}

GBush::GBush() {
    SetName(kGroupName);
}

GBush::~GBush() {
    // Detach the subtree into a stack first, so that every node is destroyed
    // without children of its own: nesting depth never reaches the call
    // stack. The stack is linked through the parent pointers of the nodes
    // on it, because a destructor must not need storage: it runs when a
    // calculation that ran out of storage discards its partial tree.
    GBush* pending = nullptr;
    auto takeChildren = [&pending](GBush& node) {
        for (int i = 0; i < node.ChildCount(); ++i) {
            GBush* child = node.Child(i);
            child->parent = pending;
            pending = child;
        }
        node.children.RemoveAll();
    };
    auto destroyItems = [](GBush& node) {
        for (int i = 0; i < node.ItemCount(); ++i) delete node.Item(i);
        node.items.RemoveAll();
    };
    destroyItems(*this);
    takeChildren(*this);
    while (pending) {
        GBush* node = pending;
        pending = node->parent;
        destroyItems(*node);
        takeChildren(*node);
        delete node;
    }
}

int GBush::SetName(const char* text) {
    const size_t length = text ? strnlen(text, kNameCapacity - 1) : 0;
    if (length > 0) std::memcpy(name, text, length);
    name[length] = '\0';
    return static_cast<int>(length);
}

int GBush::AddChild(std::unique_ptr<GBush> child) {
    const int index = ChildCount();
    InsertChild(index, std::move(child));
    return index;
}

void GBush::InsertChild(int index, std::unique_ptr<GBush> child) {
    if (!child) return;
    index = std::clamp(index, 0, ChildCount());
    children.InsertAt(index, child.get());
    GBush* placed = child.release();
    placed->parent = this;
    if (placed->bounds) WidenBounds(*placed->bounds);
}

int GBush::AddItem(std::unique_ptr<GBushItem> item) {
    const int index = ItemCount();
    if (!item) return -1;
    items.InsertAt(index, item.get());
    GBushItem* placed = item.release();
    if (const WorldRect* r = placed->Bounds()) {
        WorldRect normalised;
        normalised.SetFromCorners(r->xMin, r->yMin, r->xMax, r->yMax);
        WidenBounds(normalised);
    }
    return index;
}

GLine* GBush::FirstPolygon() const {
    const GBushItem* first = Item(0);
    return first && first->kind == GBushItem::kLine ? first->object.get() : nullptr;
}

int GBush::ColorFromIndex(int index) const {
    const GBush* node = this;
    while (node && !node->colors) node = node->parent;
    if (!node || index < 0 || index >= node->colorCount) return 0;
    return node->colors[index];
}

void GBush::WidenBounds(const WorldRect& r) {
    for (GBush* node = this; node; node = node->parent) {
        if (!node->bounds) {
            node->bounds = r;
            continue;
        }
        WorldRect& b = *node->bounds;
        // An ancestor that already covers r covers it all the way up.
        if (r.xMin >= b.xMin && r.yMin >= b.yMin && r.xMax <= b.xMax && r.yMax <= b.yMax) return;
        b.Union(r);
    }
}

}  // namespace isolith

// Tree nodes: names, children, bounds and colour lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "isolith/engine/bush.h"

namespace isolith {
namespace {

// Builds small trees of GBush nodes and checks what they report about themselves. NodeWithLine
// gives a node one line item, the source of bounds in these tests, and AddChild or InsertChild
// hands a node to its parent. AddChild returns the new child's index, which Child turns into a
// plain pointer; the parent goes on owning the node.
std::unique_ptr<GBush> NodeWithLine(std::vector<CrossingPoint> points) {
    auto node = std::make_unique<GBush>();
    node->AddItem(GBushItem::MakeLineItem(GLine::FromPath(static_cast<int>(points.size()), points.data())));
    return node;
}

TEST(Bush, NamesAreCutTo127Characters) {
    GBush node;
    EXPECT_STREQ(node.name, "Group");
    const std::string longName(200, 'n');
    // SetName returns the length it kept, not the 200 it was given.
    EXPECT_EQ(node.SetName(longName.c_str()), 127);
    EXPECT_EQ(std::string(node.name), std::string(127, 'n'));
    EXPECT_EQ(node.SetName(nullptr), 0);
}

TEST(Bush, NodesWithoutItemsHaveNoBounds) {
    GBush root;
    GBush* child = root.Child(root.AddChild(std::make_unique<GBush>()));
    child->AddChild(std::make_unique<GBush>());
    EXPECT_FALSE(root.bounds);
    EXPECT_FALSE(child->bounds);
    EXPECT_EQ(child->parent, &root);
    EXPECT_EQ(child->FirstPolygon(), nullptr);
}

TEST(Bush, BoundsAreTheUnionOverTheWholeSubtree) {
    GBush root;
    GBush* a = root.Child(root.AddChild(NodeWithLine({{0, 0, 1}, {1, 2, 1}})));
    GBush* b = root.Child(root.AddChild(std::make_unique<GBush>()));
    // The line sits two levels below root, yet its -1 and 6 must reach root's bounds.
    b->AddChild(NodeWithLine({{5, -1, 1}, {6, 0, 1}}));
    ASSERT_TRUE(root.bounds);
    EXPECT_EQ(root.bounds->xMin, 0);
    EXPECT_EQ(root.bounds->yMin, -1);
    EXPECT_EQ(root.bounds->xMax, 6);
    EXPECT_EQ(root.bounds->yMax, 2);
    // A node made before it has bounds widens its ancestors once it gets them.
    a->AddChild(NodeWithLine({{-3, 1, 1}, {0, 9, 1}}));
    EXPECT_EQ(a->bounds->xMin, -3);
    EXPECT_EQ(root.bounds->xMin, -3);
    EXPECT_EQ(root.bounds->yMax, 9);
    // b is a sibling of a, so the line added under a leaves it as it was.
    EXPECT_EQ(b->bounds->xMin, 5);
}

TEST(Bush, InsertChildAtTheCountAppends) {
    GBush root;
    GBush* first = root.Child(root.AddChild(std::make_unique<GBush>()));
    auto second = std::make_unique<GBush>();
    GBush* secondRaw = second.get();
    root.InsertChild(1, std::move(second));
    auto front = std::make_unique<GBush>();
    GBush* frontRaw = front.get();
    root.InsertChild(0, std::move(front));
    ASSERT_EQ(root.ChildCount(), 3);
    EXPECT_EQ(root.Child(0), frontRaw);
    EXPECT_EQ(root.Child(1), first);
    EXPECT_EQ(root.Child(2), secondRaw);
}

TEST(Bush, ColorFromIndexLooksUpTheNearestTable) {
    GBush root;
    GBush* child = root.Child(root.AddChild(std::make_unique<GBush>()));
    // Neither node has a table yet, so the answer is 0.
    EXPECT_EQ(child->ColorFromIndex(0), 0);
    root.colors.reset(new int[3]{11, 22, 33});
    // colorCount must match the array, since it decides which indexes are looked up: 2 gives 33, 3
    // gives 0.
    root.colorCount = 3;
    struct Case {
        int index, color;
    } cases[] = {{0, 11}, {2, 33}, {3, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(child->ColorFromIndex(c.index), c.color) << c.index;
}

TEST(Bush, ItemKindsWithoutObjectsHaveNoBounds) {
    GBush node;
    auto item = std::make_unique<GBushItem>();
    item->kind = 7;
    node.AddItem(std::move(item));
    EXPECT_FALSE(node.bounds);
    EXPECT_EQ(node.FirstPolygon(), nullptr);
}

TEST(Bush, DeepNestingIsDestroyedWithoutRecursion) {
    auto root = std::make_unique<GBush>();
    GBush* tip = root.get();
    // A destructor calling itself down this chain would need 200000 nested calls and could exhaust
    // the stack; a failure here is a crash at the reset, not a failed check.
    for (int i = 0; i < 200000; ++i) tip = tip->Child(tip->AddChild(std::make_unique<GBush>()));
    root.reset();
    SUCCEED();
}

}  // namespace
}  // namespace isolith

#pragma once

#include <memory>
#include <vector>

#include "isolith/engine/bush.h"
#include "isolith/engine/containment.h"
#include "isolith/engine/line.h"
#include "isolith/common/t_array.h"

namespace isolith {

// Places each level's contour polygons into the drawing-object tree so that
// painting the tree front to back fills every band right. The root gets two
// children: the hill node, holding the hills that lie inside nothing listed,
// and the depression node, holding one holder node per level with orphan
// depressions, the last level's first. The two node lists carry the nested
// hills of the previous and of the current level between polygons.
class Placement {
public:
    // listA and listB belong to the caller and are empty outside a
    // calculation; they are emptied again when the placement ends. extent
    // holds every node position of a grid of columns x rows nodes.
    // The node and item of each polygon come from the arena, which must
    // outlive the tree.
    Placement(GBush& root, GTArray<GBush>& listA, GTArray<GBush>& listB, const WorldRect& extent, int columns, int rows,
              Arena& arena);
    ~Placement();
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    void StartLevel(int level, int baseColorId);
    // depression: what ClassifyStart said for the polygon's path. Storage
    // that runs out throws (std::bad_alloc, or std::length_error from a
    // container); the tree is then partial and must be discarded.
    void Place(std::unique_ptr<GLine> polygon, int depression);
    void EndLevel();
    // After the last level: the holders go under the depression node.
    void Finish();

private:
    GBush& Holder();
    void ListCurrent(GBush* node);
    void PlaceDepression(std::unique_ptr<GBush> node, GLine& polygon);
    void PlaceHill(std::unique_ptr<GBush> node, GLine& polygon);

    GBush* hills = nullptr;
    GBush* depressions = nullptr;
    GBush* holder = nullptr;  // the current level's, or null while it has none
    // Every level's holder in the order of the levels. They join the
    // depression node only when the pass ends: putting each in front of
    // the others as it is made would cost the square of the level count.
    std::vector<std::unique_ptr<GBush>> holders;
    GTArray<GBush>* previousList;
    GTArray<GBush>* currentList;
    // How many hills of this level went in front of each previous-level
    // node's children so far, one counter per previous-level entry.
    std::vector<int> inserted;
    // Search indexes over the two lists and over the holder's children.
    ContainmentIndex previousIndex;
    ContainmentIndex currentIndex;
    ContainmentIndex holderIndex;
    WorldRect extent;
    int columns;
    int rows;
    Arena& arena;
    int currentId = 0;
    int previousId = 0;
};

}  // namespace isolith

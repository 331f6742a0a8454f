#include "isolith/canvas/canvas.h"
#include "isolith/engine/bush.h"
#include "isolith/engine/line.h"

namespace isolith {

namespace {

constexpr gdi::COLORREF kWhite = 0xFFFFFF;
constexpr gdi::COLORREF kBlack = 0;

// Colour values of 1 or more are colour references; 0 or less name the
// colour index -value, looked up from the node that holds the line.
gdi::COLORREF ResolveColor(const GBush& node, int value) {
    return static_cast<gdi::COLORREF>(value >= 1 ? value : node.ColorFromIndex(BandOfColorId(value)));
}

}  // namespace

void GCanvas::FillContoursDraw(const GBush& root) {
    ClipToLimits();
    PaintTree(root);
    SetFillColor(kWhite);
    SetLineColor(kBlack);
    ClearClip();
}

// Depth-first: a node's own items, then each child's whole subtree. The walk
// keeps its own stack, so a deep tree cannot exhaust the call stack.
void GCanvas::PaintTree(const GBush& node) {
    struct Visit {
        const GBush* node;
        int nextChild;
    };
    std::vector<Visit> stack;
    auto enter = [&](const GBush& n) {
        for (int i = 0; i < n.ItemCount(); ++i) {
            const GBushItem* item = n.Item(i);
            if (!item || item->kind != GBushItem::kLine || !item->object) continue;
            const GLine& line = *item->object;
            DrawLineItem(line, ResolveColor(n, line.lineColor), ResolveColor(n, line.fillColor));
        }
        stack.push_back({&n, 0});
    };
    enter(node);
    while (!stack.empty()) {
        Visit& top = stack.back();
        if (top.nextChild >= top.node->ChildCount()) {
            stack.pop_back();
            continue;
        }
        const GBush* child = top.node->Child(top.nextChild++);
        if (child) enter(*child);
    }
}

void GCanvas::DrawLineItem(const GLine& line, gdi::COLORREF itemLineColor, gdi::COLORREF itemFillColor) {
    SetLineColor(itemLineColor);
    SetFillColor(itemFillColor);
    if (line.polygon)
        FillPolygon(line.vertexCount, line.xs, line.ys);
    else
        DrawPolyline(line.vertexCount, line.xs, line.ys);
}

}  // namespace isolith

#include <memory>
#include <new>
#include <utility>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/dib_section.h"
#include "isolith/canvas/layer_alpha.h"

namespace isolith {

void GCanvas::CopyMapping(GCanvas& target) const {
    target.SetLimits(xMin, yMin, xMax, yMax);
    target.plotLeft = plotLeft;
    target.plotTop = plotTop;
    target.plotRight = plotRight;
    target.plotBottom = plotBottom;
    target.marginRight = marginRight;
    target.marginBottom = marginBottom;
    target.marginLeft = marginLeft;
    target.marginTop = marginTop;
    target.plotWidth = plotWidth;
    target.plotHeight = plotHeight;
    target.xSpan = xSpan;
    target.ySpan = ySpan;
    target.xSpanInverse = xSpanInverse;
    target.ySpanInverse = ySpanInverse;
    target.xScale = xScale;
    target.yScale = yScale;
    target.width = width;
    target.height = height;
    target.requestedWidth = requestedWidth;
    target.requestedHeight = requestedHeight;
}

void GCanvas::LeaveLayer() {
    if (layerHostDC) {
        dc = layerHostDC;
        layerHostDC = nullptr;
    }
}

GCanvas* GCanvas::CreateTransparentLayer() {
    // A layer that is still active is discarded, and the new one is copied
    // from (and later returns to) the picture's own context, not the old
    // layer's.
    LeaveLayer();
    layer.reset();
    // Without a picture to copy from and blend onto there is no layer.
    if (!dc) return nullptr;

    std::unique_ptr<GCanvas> made(new (std::nothrow) GCanvas());
    if (!made) return nullptr;
    CopyMapping(*made);
    made->layerSurface = CreateDibSection(dc, made->width, made->height, 32);
    GDibSection* store = made->layerSurface.get();
    // The layer starts only with a complete store; otherwise drawing stays
    // on the picture.
    if (!store || !store->context || !store->bitmap || !store->bits) return nullptr;

    gdi::SetBkMode(store->context, gdi::TRANSPARENT);
    gdi::BitBlt(store->context, 0, 0, store->width, store->height, dc, 0, 0, gdi::SRCCOPY);
    MarkLayerUntouched(*store);
    layer = std::move(made);
    layerHostDC = dc;
    dc = store->context;
    return layer.get();
}

int GCanvas::DrawTransparentLayer(int alpha) {
    LeaveLayer();
    if (!layer) return 0;
    GDibSection* store = layer->layerSurface.get();
    if (store) PrepareLayerAlpha(*store);
    if (store && store->context && dc) {
        gdi::BLENDFUNCTION blend{};
        blend.BlendOp = gdi::AC_SRC_OVER;
        blend.SourceConstantAlpha = static_cast<gdi::BYTE>(alpha & 0xFF);
        blend.AlphaFormat = gdi::AC_SRC_ALPHA;
        // A picture resized meanwhile gets the layer stretched to its new size.
        gdi::AlphaBlend(dc, 0, 0, width, height, store->context, 0, 0, store->width, store->height, blend);
    }
    layer.reset();
    return 0;
}

}  // namespace isolith

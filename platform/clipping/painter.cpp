/*
 * Binds a Painter to a context's surface and visible region; a missing surface or empty region
 * leaves it inactive.
 */
#include "platform/clipping/painter.h"

namespace gdi {
namespace detail {

Painter::Painter(DCObject& dc) {
    Surface* surface = surfaceOf(dc);
    if (surface == nullptr || dc.visible.empty()) return;
    view_ = surface->view();
    visible_ = &dc.visible;
    box_ = dc.visible.box();
    simple_ = dc.visible.complexity() == SIMPLEREGION;
    active_ = view_.valid();
}

}  // namespace detail
}  // namespace gdi

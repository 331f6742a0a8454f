#pragma once

#include <memory>

#include "isolith/engine/isolines.h"
#include "isolith/engine/line.h"
#include "isolith/engine/tracer.h"

namespace isolith {

// Adds the isoline pieces of a walked path to the isoline: the runs of
// regular points between boundary points, with the run through the path's
// start joined into one piece. The pieces come from the arena when one is
// given. polygon, when given with an arena, is the path made into a line
// in that arena: the pieces then read their vertices in it rather than
// holding copies (a joined piece still gets its own). std::bad_alloc when
// storage runs out.
void CutIsolinePieces(const Path& path, double level, GIsoline& isoline, Arena* arena = nullptr,
                      const GLine* polygon = nullptr);

// Walks the path that starts in the slot, adds its pieces to the isoline and
// returns the whole path as a contour polygon, its lines from the arena when
// one is given, the pieces then reading their vertices in the polygon's;
// std::bad_alloc when storage runs out.
std::unique_ptr<GLine> BuildPolygon(Tracer& tracer, int slot, GIsoline& isoline, double level, int depression,
                                    Arena* arena = nullptr);

}  // namespace isolith

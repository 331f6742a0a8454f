#pragma once

#include "sparsegrid/run/inv_dst.h"

namespace sparsegrid {

// The library's one gridder object; null while none exists.
GInvDst* Gridder() noexcept;

// InvDstCreate and InvDstDelete: 0, or -1 when refused or out of memory.
int CreateGridder() noexcept;
int DeleteGridder() noexcept;

}  // namespace sparsegrid

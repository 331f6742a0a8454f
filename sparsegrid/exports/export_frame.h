#pragma once

// Every export enters through WithGridder or WithRunWords (gridder_object.h):
// the library's lock, the gridder object, and no exception across the boundary.
#include "sparsegrid.h"
#include "sparsegrid/run/gridder_object.h"

#include "sparsegrid/run/gridder_object.h"

#include <memory>
#include <new>

namespace sparsegrid {

namespace {
// Owned, so that unloading the library or ending the process with a run
// under way cancels the run and waits for its worker before memory goes.
std::unique_ptr<GInvDst> theGridder;
}  // namespace

GInvDst* Gridder() noexcept {
    return theGridder.get();
}

int CreateGridder() noexcept {
    if (theGridder) return -1;
    theGridder.reset(new (std::nothrow) GInvDst());
    return theGridder ? 0 : -1;
}

int DeleteGridder() noexcept {
    if (!theGridder) return -1;
    theGridder.reset();
    return 0;
}

}  // namespace sparsegrid

#include "mapcore/gdal_messages.h"

#include <gdal.h>

#include <utility>

namespace mapcore {

GdalMessages::GdalMessages() {
    CPLPushErrorHandlerEx(&GdalMessages::Keep, this);
}

GdalMessages::~GdalMessages() {
    CPLPopErrorHandler();
}

std::string GdalMessages::Take() {
    return std::exchange(failure_, std::string());
}

void CPL_STDCALL GdalMessages::Keep(CPLErr level, CPLErrorNum, const char* message) {
    // Warnings (a field name laundered, a driver's notice) are no failure;
    // the step that meets one checks its result itself.
    if (level < CE_Failure) return;
    auto* self = static_cast<GdalMessages*>(CPLGetErrorHandlerUserData());
    if (self) self->failure_ = message ? message : "";
}

void RegisterGdalDrivers() {
    static const bool registered = [] {
        GDALAllRegister();
        return true;
    }();
    (void)registered;
}

}  // namespace mapcore

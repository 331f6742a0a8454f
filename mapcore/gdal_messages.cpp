#include "mapcore/gdal_messages.h"

#include <gdal_priv.h>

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
        // Some drivers fill in part of their metadata (their creation
        // options) when first asked, which would race with a format lookup
        // reading it on another thread; asked once here, it is only read
        // from then on.
        GDALDriverManager& drivers = *GetGDALDriverManager();
        for (int i = 0; i < drivers.GetDriverCount(); ++i) drivers.GetDriver(i)->GetMetadata();
        return true;
    }();
    (void)registered;
}

}  // namespace mapcore

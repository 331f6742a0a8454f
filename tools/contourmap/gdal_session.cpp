/*
 * Sets up GDAL once per process, through a static initializer, and hands out its last error as
 * text.
 */
#include "tools/contourmap/gdal_session.h"

#include <cpl_error.h>
#include <gdal.h>

namespace contourmap {

void StartGdal() {
    static const bool started = [] {
        CPLSetErrorHandler(CPLQuietErrorHandler);
        GDALAllRegister();
        return true;
    }();
    (void)started;
}

std::string TakeGdalError() {
    std::string text = CPLGetLastErrorType() >= CE_Failure ? CPLGetLastErrorMsg() : "";
    // The text is copied before the reset clears it.
    CPLErrorReset();
    return text;
}

}  // namespace contourmap

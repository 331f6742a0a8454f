#pragma once

#include <cpl_error.h>

#include <string>

namespace mapcore {

// GDAL's messages during one step of the core, kept for the host's error
// text instead of reaching GDAL's error handler: the object pushes a handler
// for its own thread and pops it when it goes, so the host's handler and
// other threads' GDAL work are left as they were. Made and dropped on one
// thread, one step at a time (a stack variable).
class GdalMessages {
public:
    GdalMessages();
    ~GdalMessages();
    GdalMessages(const GdalMessages&) = delete;
    GdalMessages& operator=(const GdalMessages&) = delete;

    // The message of the last failure since the start or the last Take, or
    // "" when none; then forgotten.
    std::string Take();

private:
    static void CPL_STDCALL Keep(CPLErr level, CPLErrorNum number, const char* message);
    std::string failure_;
};

// Registers GDAL's drivers once per process; any thread.
void RegisterGdalDrivers();

}  // namespace mapcore

/*
 * Parses the command line, prints help or version or runs the map job, and turns the outcome into
 * the exit status. Failures arrive as exceptions and end here as one message on stderr.
 */
#include <cstdio>
#include <exception>
#include <iostream>

#include "tools/contourmap/input_error.h"
#include "tools/contourmap/map_job.h"
#include "tools/contourmap/options.h"

using namespace contourmap;

int main(int argc, char** argv) {
    try {
        const Options options = ParseCommandLine(argc, argv);
        if (options.mode == Mode::kHelp) {
            std::cout << HelpText();
            return kExitDone;
        }
        if (options.mode == Mode::kVersion) {
            std::cout << VersionText();
            return kExitDone;
        }
        const int status = RunMapJob(options, std::cout);
        if (status == kExitCancelled) std::cerr << "contourmap: cancelled; nothing was written\n";
        return status;
    } catch (const UsageError& error) {
        // UsageError needs its own handler ahead of the general one, which would otherwise catch
        // it too and lose the hint; InputError and RunError go there.
        std::cerr << "contourmap: " << error.what() << "\n(contourmap --help shows the options)\n";
        return kExitUsage;
    } catch (const std::exception& error) {
        std::cerr << "contourmap: " << error.what() << "\n";
        return kExitFailed;
    }
}

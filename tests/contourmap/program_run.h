#pragma once

#include <string>
#include <vector>

#include "scratch_folder.h"

namespace contourmap {

// One run of the built contourmap program, with what it printed.
struct ProgramRun {
    int status = -1;  // exit status, or 128 + signal when a signal ended it
    std::string out, err;
    double msFromSignalToEnd = -1.0;  // when a signal was sent
};

// Runs the program in folder with the given arguments and waits for it. With
// interruptAfterMs > 0 it sends the signal (Ctrl-C's SIGINT unless told)
// after that many milliseconds.
ProgramRun RunContourmap(const std::string& folder, const std::vector<std::string>& arguments, int interruptAfterMs = 0,
                         int signal = 2);

// A CSV of columns x rows scattered samples of a smooth surface, with a
// header and semicolons.
std::string SampleCsv(int columns, int rows);

}  // namespace contourmap

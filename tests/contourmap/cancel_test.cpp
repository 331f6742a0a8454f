// A signal while the built program grids: it stops the gridder and leaves no
// output behind, hidden or not.
#include <gtest/gtest.h>

#include <csignal>

#include "program_run.h"

namespace contourmap {
namespace {

// Every one of the 15000 samples takes part in every node, so the run lasts
// far longer than the wait before the signal, however fast the gridder.
TEST(ContourmapCancel, EachEndingSignalWhileGriddingLeavesNothing) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2}) {
        ScratchFolder folder;
        folder.Write("many.csv", SampleCsv(150, 100));
        ProgramRun run = RunContourmap(
            folder.path(), {"many.csv", "many.png", "--grid", "2000", "--nearest", "15000", "--geojson", "many.json"},
            400, signal);
        EXPECT_EQ(run.status, 130) << "signal " << signal << ": " << run.err;
        EXPECT_EQ(run.err, "contourmap: cancelled; nothing was written\n") << "signal " << signal;
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"many.csv"}) << "signal " << signal;
    }
}

}  // namespace
}  // namespace contourmap

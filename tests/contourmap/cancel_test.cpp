// A signal while the built program grids or loads its background image: it
// stops the work under way and leaves no output behind, hidden or not.
#include <gtest/gtest.h>

#include <csignal>

#include "bitmap/image_files.h"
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

// The load holds the library until it returns, so only the signal handler's
// request reaches it; the gridding of 100 samples is long over by the signal.
// Uncancelled, the load takes many seconds (18 s on a fast machine); the bound
// only tells a cancelled load from one that ran to its end, with room for a
// slow or busy machine: how fast a cancel is belongs to no test.
TEST(ContourmapCancel, ASignalDuringTheBackgroundLoadEndsTheRunWithoutWaitingForTheLoad) {
    ScratchFolder folder;
    folder.Write("s.csv", SampleCsv(10, 10));
    bitmap_test::WriteSlowProgressiveJpeg(folder / "slow.jpg", 8192);
    ProgramRun run = RunContourmap(folder.path(), {"s.csv", "map.png", "--background", "slow.jpg"}, 1500, SIGINT);
    EXPECT_EQ(run.status, 130) << run.err;
    EXPECT_EQ(run.err, "contourmap: cancelled; nothing was written\n");
    EXPECT_LT(run.msFromSignalToEnd, 5000.0);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"s.csv", "slow.jpg"}));
}

}  // namespace
}  // namespace contourmap

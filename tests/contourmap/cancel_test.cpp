// Ctrl-C while the built program grids: it stops the gridder and leaves no
// output behind.
#include <gtest/gtest.h>

#include "program_run.h"

namespace contourmap {
namespace {

// Every one of the 15000 samples takes part in every node, so the run lasts
// far longer than the wait before the interrupt, however fast the gridder.
TEST(ContourmapCancel, CtrlCWhileGriddingLeavesNothing) {
    ScratchFolder folder;
    folder.Write("many.csv", SampleCsv(150, 100));
    ProgramRun run = RunContourmap(
        folder.path(), {"many.csv", "many.png", "--grid", "2000", "--nearest", "15000", "--geojson", "many.json"}, 400);
    EXPECT_EQ(run.status, 130) << run.err;
    EXPECT_EQ(run.err, "contourmap: cancelled; nothing was written\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"many.csv"});
}

}  // namespace
}  // namespace contourmap

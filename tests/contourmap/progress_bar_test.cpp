/*
 * Compares whole progress lines for a bar ten cells wide, including the time left.
 */
#include "tools/contourmap/progress_bar.h"

#include <gtest/gtest.h>

namespace contourmap {
namespace {

TEST(ProgressBar, ShowsShareAndTimeLeft) {
    // 250 permille after 3 s leaves 3 * 750 / 250 = 9 s; 1200 prints as 100%, and 0 and 5 permille
    // show no estimate.
    struct Case {
        int permille;
        double elapsed;
        const char* line;
    } cases[] = {
        {0, 0.0, "Gridding [..........]   0%"},
        {5, 1.0, "Gridding [..........]   0%"},
        {250, 3.0, "Gridding [##........]  25%  9 s left"},
        {500, 100.0, "Gridding [#####.....]  50%  1 min 40 s left"},
        {1000, 7.0, "Gridding [##########] 100%"},
        {1200, 7.0, "Gridding [##########] 100%"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatProgress(c.permille, c.elapsed, 10), c.line) << c.permille;
}

}  // namespace
}  // namespace contourmap

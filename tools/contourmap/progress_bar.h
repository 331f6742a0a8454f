#pragma once

#include <chrono>
#include <string>

namespace contourmap {

// "Gridding [########............]  40%  12 s left": per mille done and the
// time so far give the estimate; no estimate before the first per cent.
std::string FormatProgress(int permille, double elapsedSeconds, int barWidth, const std::string& task = "Gridding");

// Draws the progress line on standard error, in place, a few times a second;
// does nothing unless standard error is a terminal and it is enabled.
class ProgressBar {
public:
    explicit ProgressBar(bool enabled, std::string task = "Gridding");
    ~ProgressBar();  // clears the line
    void Update(int permille);

private:
    bool enabled_;
    std::string task_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_, lastDrawn_;
};

}  // namespace contourmap

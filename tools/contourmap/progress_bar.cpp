/*
 * Formats a progress line and redraws it in place on a terminal. FormatProgress is a pure function
 * of its arguments; ProgressBar adds the clock, the limit on redraws and the clean-up of the line.
 */
#include "tools/contourmap/progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contourmap {

std::string FormatProgress(int permille, double elapsedSeconds, int barWidth, const std::string& task) {
    permille = std::clamp(permille, 0, 1000);
    // 400 per mille of a width of 30 fills 12 cells.
    const int filled = permille * barWidth / 1000;
    std::string line = task + " [" + std::string(filled, '#') + std::string(barWidth - filled, '.') + "] ";
    char text[64];
    std::snprintf(text, sizeof text, "%3d%%", permille / 10);
    line += text;
    if (permille >= 10 && permille < 1000) {
        // Assumes a steady rate: 18 s spent at 400 per mille leaves 18 * 600 / 400 = 27 s.
        const double left = elapsedSeconds * (1000 - permille) / permille;
        if (left < 60.0)
            std::snprintf(text, sizeof text, "  %d s left", static_cast<int>(std::lround(left)));
        else
            std::snprintf(text, sizeof text, "  %d min %02d s left", static_cast<int>(left) / 60,
                          static_cast<int>(left) % 60);
        line += text;
    }
    return line;
}

ProgressBar::ProgressBar(bool enabled, std::string task)
    : enabled_(enabled && isatty(STDERR_FILENO)),
      task_(std::move(task)),
      start_(std::chrono::steady_clock::now()),
      lastDrawn_(start_) {}

ProgressBar::~ProgressBar() {
    // Returns to the line's start and erases it, so later messages begin on a clean line.
    if (drawn_) std::fprintf(stderr, "\r\033[K");
}

void ProgressBar::Update(int permille) {
    if (!enabled_) return;
    const auto now = std::chrono::steady_clock::now();
    // The first call always draws; later ones within 100 ms of the last drawing are dropped, not
    // queued.
    if (drawn_ && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
    lastDrawn_ = now;
    drawn_ = true;
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    std::fprintf(stderr, "\r%s\033[K", FormatProgress(permille, elapsed, 30, task_).c_str());
    std::fflush(stderr);
}

}  // namespace contourmap

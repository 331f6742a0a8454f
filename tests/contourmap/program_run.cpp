/*
 * Starts the program as a child process with its output sent to two files, signals it if asked,
 * waits for its end and returns status, texts and timing. SampleCsv makes repeatable input for
 * such runs.
 */
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace contourmap {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ProgramRun RunContourmap(const std::string& folder, const std::vector<std::string>& arguments, int interruptAfterMs,
                         int signal) {
    // The files lie beside folder, not in it, so they stay out of its listing. folder must be
    // absolute: the child opens these names from inside folder, while the parent reads them from
    // its own directory.
    const std::string outPath = folder + "/../" + fs::path(folder).filename().string() + ".out";
    const std::string errPath = outPath + ".err";
    std::vector<std::string> words = {CONTOURMAP_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // argv points into words, so words must not change before the spawn.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child starts in folder so relative names land there.
    const fs::path previous = fs::current_path();
    // The working directory belongs to the whole process, so two threads must not run this at
    // once; it is put back before the throw below.
    fs::current_path(folder);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    fs::current_path(previous);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + words[0]);

    std::chrono::steady_clock::time_point signalled;
    if (interruptAfterMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(interruptAfterMs));
        signalled = std::chrono::steady_clock::now();
        // A child that has already ended keeps its pid until waitpid, so the signal cannot reach
        // another process.
        kill(pid, signal);
    }
    int wait = 0;
    waitpid(pid, &wait, 0);
    ProgramRun run;
    if (interruptAfterMs > 0)
        run.msFromSignalToEnd =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - signalled).count();
    // Exit status 2 stays 2; death by SIGINT, signal 2, gives 130.
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    fs::remove(outPath);
    fs::remove(errPath);
    return run;
}

std::string SampleCsv(int columns, int rows) {
    std::ostringstream csv;
    csv << "x;y;value\n";
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            // The shifts stay within 0.3, so points of different columns lie at least 0.4 apart in
            // x and those of one column at least 1 apart in y: no two coincide.
            const double x = i + 0.3 * std::sin(7.0 * j), y = j + 0.3 * std::cos(5.0 * i);
            csv << x << ';' << y << ';' << 100.0 * std::sin(x / 4.0) * std::cos(y / 5.0) << '\n';
        }
    return csv.str();
}

}  // namespace contourmap

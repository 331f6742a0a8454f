/*
 * Forks so that the memory limit and a possible crash stay in the child; the parent learns the
 * outcome from the exit status alone.
 */
#include "memory_limit.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace contourmap {

bool SucceedsWithin(std::size_t bytes, const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_DATA, &limit);
        bool passed = false;
        try {
            passed = check();
        } catch (...) {
        }
        // _exit skips the exit handlers and stream buffers inherited from the parent.
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace contourmap

#pragma once

#include <stdexcept>
#include <string>

namespace contourmap {

// A problem with what the user gave us (a file, a field, an option). The
// message is complete and names where the problem is; main prints it as is.
class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

// A command line that cannot be followed; main adds a hint to --help.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// A library call that failed while the input was fine.
class RunError : public std::runtime_error {
public:
    explicit RunError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace contourmap

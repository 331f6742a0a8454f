#pragma once

#include <stdexcept>
#include <string>

namespace mapcore {

// Anything the core cannot do for a host: a level choice or an image it
// cannot follow, or an isolith call that failed. The message is complete; the
// exports hand it to the host as the thread's last error.
class MapError : public std::runtime_error {
public:
    explicit MapError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace mapcore

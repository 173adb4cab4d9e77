#pragma once

#include <span>
#include <string>

namespace Shell {

// Player names left from the trick-taking game; nothing in the solitaire reads them.
class INamesBase {
public:
    virtual ~INamesBase() = default;

    // A random non-empty name among the first count - 1 that is not excluded; throws
    // std::invalid_argument when no such name exists.
    [[nodiscard]] virtual std::string GetRandomName(std::span<const std::string> excludeNames) const = 0;
};

}  // namespace Shell

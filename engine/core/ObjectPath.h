#pragma once

#include <string_view>
#include <vector>

namespace Engine::Core {

// Splits an object path "a/b/c" into its names. Empty names (doubled or trailing slashes) are
// kept so that they match no object rather than something unexpected.
[[nodiscard]] inline std::vector<std::string_view> SplitObjectPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

}  // namespace Engine::Core

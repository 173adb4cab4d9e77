#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Proxifier {

// The scripts' keywords for the system's basic types ("System.Int32" is written "int").
class UniversalTypeConverter {
public:
    UniversalTypeConverter() = delete;

    [[nodiscard]] static const std::vector<std::pair<std::string_view, std::string_view>>& UniversalTypes();
    [[nodiscard]] static bool IsUniversalTypeName(std::string_view fullName);
    // Callers ask IsUniversalTypeName first; an unknown name throws std::out_of_range.
    [[nodiscard]] static std::string Convert(std::string_view fullName);
};

}  // namespace Proxifier

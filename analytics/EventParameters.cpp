/*
 * Writes a parameter value as text, choosing the format by the type the variant holds.
 */
#include "analytics/EventParameters.h"

#include <fmt/format.h>

namespace Analytics {

std::string ToText(const ParameterValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Without this branch fmt would write a bool as "true" or "false".
            if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else return fmt::format("{}", v);
        },
        value);
}

}  // namespace Analytics

#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Plugins::UITest::Conditions {

// How the conditions write values into their texts: texts as they stand, booleans as True and
// False, numbers in their shortest form that reads back the same (0.5, 20, 1e-45).
struct ConditionText {
    [[nodiscard]] static std::string Of(std::string_view text) { return std::string(text); }
    [[nodiscard]] static std::string Of(bool value) { return value ? "True" : "False"; }
    [[nodiscard]] static std::string Of(float value) { return fmt::format("{}", value); }
    template <class T>
        requires requires(const T& value) { value.ToString(); }
    [[nodiscard]] static std::string Of(const T& value) {
        return value.ToString();
    }
};

}  // namespace Plugins::UITest::Conditions

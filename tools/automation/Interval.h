#pragma once

#include <string>

#include <fmt/format.h>

namespace Plugins::UITest::Utils {

// A closed range of floats, written "Origin: 10, End: 20".
struct Interval {
    float Origin = 0.0f;
    float End = 0.0f;

    // Both bounds belong to the range.
    [[nodiscard]] bool Contains(float value) const noexcept { return value >= Origin && value <= End; }
    [[nodiscard]] std::string ToString() const {
        return fmt::format("{}: {}, {}: {}", "Origin", Origin, "End", End);
    }
};

}  // namespace Plugins::UITest::Utils

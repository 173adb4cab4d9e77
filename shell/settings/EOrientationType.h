#pragma once

#include <cstdint>

namespace Shell {

// Stored as its number. Only Horizontal means landscape: any other stored number lays the
// screen out in portrait.
enum class EOrientationType : std::int32_t {
    Vertical = 0,
    Horizontal = 1,
};

[[nodiscard]] constexpr bool IsLandscape(EOrientationType orientation) noexcept {
    return orientation == EOrientationType::Horizontal;
}

}  // namespace Shell

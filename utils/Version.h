#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Utils {

// An app version major.minor.patch, ordered by major, then minor, then patch.
struct Version {
    int major = 0;
    int minor = 0;
    int patch = 0;

    constexpr Version() = default;
    constexpr Version(int major_, int minor_, int patch_) noexcept : major(major_), minor(minor_), patch(patch_) {}

    // "1.2" is 1.2.0 and "1.2.3.4" is 1.2.3. An empty text, or a first, second or third part that
    // is not an integer, throws std::invalid_argument("version <text> has wrong format").
    [[nodiscard]] static Version FromString(std::string_view version);
    // "1.4.0".
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] constexpr bool IsEqual(const Version& other) const noexcept { return *this == other; }
    [[nodiscard]] constexpr bool IsGreaterThan(const Version& other) const noexcept { return *this > other; }
    [[nodiscard]] constexpr bool IsGreaterThanOrEqual(const Version& other) const noexcept { return *this >= other; }
    [[nodiscard]] constexpr bool IsLessThan(const Version& other) const noexcept { return *this < other; }
    // 1, 0 or -1.
    [[nodiscard]] constexpr int CompareTo(const Version& other) const noexcept {
        const auto order = *this <=> other;
        return order > 0 ? 1 : order < 0 ? -1 : 0;
    }

    friend constexpr auto operator<=>(const Version&, const Version&) noexcept = default;
};

}  // namespace Utils

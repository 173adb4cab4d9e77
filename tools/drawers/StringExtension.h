#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// The text helpers of the editor's drawers, for values read from spreadsheet cells.
namespace Utils::Drawers {

// With no reflection, an enumeration that ToEnum reads lists its members by name:
//   template <> struct EnumMembers<EColor> {
//       static constexpr std::array<std::pair<std::string_view, EColor>, 2> Members{{{"Red", EColor::Red}, ...}};
//   };
template <class T>
struct EnumMembers;

class StringExtension {
public:
    StringExtension() = delete;

    // True for a missing or empty text.
    [[nodiscard]] static bool IsNullOrEmpty(std::optional<std::string_view> text) noexcept {
        return !text || text->empty();
    }

    // T's default value for a missing text or one shorter than 2 characters (so a one-letter
    // member is never read); otherwise the member named exactly by the text. Throws
    // std::invalid_argument("Requested value '<text>' was not found.") for a name T lacks.
    template <class T>
    [[nodiscard]] static T ToEnum(std::optional<std::string_view> text) {
        if (IsNullOrEmpty(text) || text->size() < 2) return T{};
        const auto& members = EnumMembers<T>::Members;
        const auto found = std::find_if(members.begin(), members.end(), [&](const auto& member) { return member.first == *text; });
        if (found == members.end()) throw std::invalid_argument("Requested value '" + std::string(*text) + "' was not found.");
        return found->second;
    }

    // True exactly for "YES", as the sheets write it.
    [[nodiscard]] static bool ExelToBool(std::optional<std::string_view> text) noexcept { return text && *text == "YES"; }

    // The text and the path joined as a file path; a rooted path stands on its own.
    [[nodiscard]] static std::string AddPath(std::string_view text, const std::filesystem::path& path) {
        return (std::filesystem::path(text) / path).string();
    }
};

}  // namespace Utils::Drawers

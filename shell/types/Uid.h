#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Utils {

// The identity of an entity: cards name their pile by it, saved tables store it. A plain value
// compared by its number; issued uids start at 0, so Empty (-1) never names an entity.
struct Uid {
  std::int32_t _value{};

  constexpr Uid() = default;
  constexpr explicit Uid(std::int32_t value) : _value(value) {}

  static const Uid Empty;

  [[nodiscard]] constexpr bool Equals(const Uid& other) const noexcept { return _value == other._value; }
  [[nodiscard]] constexpr std::int32_t GetHashCode() const noexcept { return _value; }
  // "Uid #7".
  [[nodiscard]] std::string ToString() const;
  // Drops the first 5 characters ("Uid #") and reads the rest as a 32-bit integer; throws
  // std::out_of_range for a shorter text or a number out of range, std::invalid_argument for no number.
  [[nodiscard]] static Uid Parse(std::string_view value);

  constexpr explicit operator std::int32_t() const noexcept { return _value; }

  friend constexpr bool operator==(const Uid& l, const Uid& r) noexcept { return l.Equals(r); }
};

inline constexpr Uid Uid::Empty{-1};

// Text form used where a key is shown by the entity framework (index errors).
[[nodiscard]] std::string ToString(const Uid& uid);

// {"_value": number}.
void to_json(nlohmann::json& json, const Uid& uid);
void to_json(nlohmann::ordered_json& json, const Uid& uid);
void from_json(const nlohmann::json& json, Uid& uid);
void from_json(const nlohmann::ordered_json& json, Uid& uid);

}  // namespace Utils

template <>
struct std::hash<Utils::Uid> {
  [[nodiscard]] std::size_t operator()(const Utils::Uid& uid) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(uid.GetHashCode()));
  }
};

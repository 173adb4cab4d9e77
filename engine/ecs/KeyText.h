#pragma once

#include <string>
#include <string_view>
#include <type_traits>

// The text form of an entity-index key, used in the index's error messages.
//
// Customisation point: declare `std::string ToString(const Key&)` in the key type's own namespace
// (found by argument-dependent lookup), e.g. so that a uid renders as "Uid #7". Built-in numbers
// and strings are covered here.
namespace Engine::Ecs {

template <class T>
  requires std::is_arithmetic_v<T>
[[nodiscard]] std::string ToString(T value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else {
    return std::to_string(value);
  }
}

[[nodiscard]] inline std::string ToString(const std::string& value) { return value; }
[[nodiscard]] inline std::string ToString(std::string_view value) { return std::string(value); }

template <class Key>
[[nodiscard]] std::string KeyText(const Key& key) {
  using Engine::Ecs::ToString;
  return ToString(key);
}

}  // namespace Engine::Ecs

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Shell::JsonFields {

// Strict reads of the members of a stored record. The records are written by the game, so a
// missing member or one of another JSON type means the file is damaged: each throws
// std::runtime_error naming the member. Integers must be whole JSON numbers within 32 bits and
// floats numbers within float range, so no out-of-range conversion can happen.

[[nodiscard]] const nlohmann::json& Member(const nlohmann::json& object, const char* key);
[[nodiscard]] const nlohmann::json& ObjectMember(const nlohmann::json& object, const char* key);
[[nodiscard]] std::int32_t Int32(const nlohmann::json& value, const char* name);
[[nodiscard]] float Float(const nlohmann::json& value, const char* name);
[[nodiscard]] bool Bool(const nlohmann::json& value, const char* name);

[[nodiscard]] inline std::int32_t Int32Member(const nlohmann::json& object, const char* key) {
    return Int32(Member(object, key), key);
}
[[nodiscard]] inline float FloatMember(const nlohmann::json& object, const char* key) {
    return Float(Member(object, key), key);
}
[[nodiscard]] inline bool BoolMember(const nlohmann::json& object, const char* key) {
    return Bool(Member(object, key), key);
}
// Null reads as nothing.
[[nodiscard]] std::optional<std::int32_t> NullableInt32Member(const nlohmann::json& object, const char* key);

// The JSON text of a float as its shortest decimal that reads back exactly (0.1f is written 0.1).
[[nodiscard]] double AsWritten(float value);

}  // namespace Shell::JsonFields

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// Reads the members of a stored record that parsed. With a notes list, a member that is missing,
// of another JSON type or outside its range takes the default it is given and a phrase naming it
// is added to the notes, so one bad member never costs the rest of the record. Without one it is
// strict: the first such member throws std::runtime_error with that phrase.
class MemberReader {
public:
    explicit MemberReader(std::vector<std::string>* notes) noexcept : _notes(notes) {}

    [[nodiscard]] std::int32_t Int32(const nlohmann::json& object, const char* key, std::int32_t fallback,
                                     std::int32_t min = INT32_MIN, std::int32_t max = INT32_MAX);
    [[nodiscard]] float Float(const nlohmann::json& object, const char* key, float fallback, float min, float max);
    [[nodiscard]] bool Bool(const nlohmann::json& object, const char* key, bool fallback);
    // The member when it is an object, else null (noted).
    [[nodiscard]] const nlohmann::json* Object(const nlohmann::json& object, const char* key);
    // The member; null when it is missing (noted).
    [[nodiscard]] const nlohmann::json* Find(const nlohmann::json& object, const char* key);
    // Takes note of (or throws) a member that can't be used as it stands.
    void Unusable(std::string phrase);
    // How many members have been noted so far.
    [[nodiscard]] std::size_t Noted() const noexcept { return _notes != nullptr ? _notes->size() : 0; }

private:
    std::vector<std::string>* _notes;
};

// The JSON text of a float as its shortest decimal that reads back exactly (0.1f is written 0.1).
[[nodiscard]] double AsWritten(float value);

}  // namespace Shell::JsonFields

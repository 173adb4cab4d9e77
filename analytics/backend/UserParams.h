#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Analytics::Backend {

// The user and location uids the server gave at the session begin ({"user_uid", "location_uid"}).
struct UserParams {
    std::optional<std::int64_t> UserUid;
    std::optional<std::int64_t> LocationUid;

    friend bool operator==(const UserParams&, const UserParams&) = default;
};

// Reads the session begin's answer. A key that is missing or null leaves that uid absent; a body
// that is not a JSON object, or a uid that is not a whole number, throws std::invalid_argument.
[[nodiscard]] UserParams ParseUserParams(std::string_view body);

}  // namespace Analytics::Backend

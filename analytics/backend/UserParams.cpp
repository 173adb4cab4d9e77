/*
 * Turns the JSON answer of a session begin into UserParams, reading both uids through one helper
 * so they follow the same rules.
 */
#include "analytics/backend/UserParams.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Analytics::Backend {

namespace {

std::optional<std::int64_t> Uid(const nlohmann::json& answer, const char* key) {
    const auto found = answer.find(key);
    if (found == answer.end() || found->is_null()) return std::nullopt;
    if (!found->is_number_integer()) throw std::invalid_argument(std::string("[UserParams] The answer's ") + key + " is not a whole number");
    return found->get<std::int64_t>();
}

}  // namespace

UserParams ParseUserParams(std::string_view body) {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object, so the check below rejects it too.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) throw std::invalid_argument("[UserParams] The answer is not a JSON object");
    return {Uid(answer, "user_uid"), Uid(answer, "location_uid")};
}

}  // namespace Analytics::Backend

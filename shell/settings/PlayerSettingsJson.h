#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/settings/PlayerSettings.h"

namespace Shell {

// One compact object of the 13 fields in declaration order, the orientation as its number. An
// orientation number other than 0 or 1 is kept (it lays out in portrait). Ranges: volumes from 0
// to 1, the remaining magic-stick and shuffle uses from 0 to Utils::Count::Max.
void to_json(nlohmann::ordered_json& json, const PlayerSettings& settings);
// Strict, for the authored defaults: a member that is missing, of another JSON type or out of
// range throws std::runtime_error naming it.
void from_json(const nlohmann::json& json, PlayerSettings& settings);
// For the stored record: such a member takes the new record's value and is named in notes; a
// stored record means the first game has begun, so FirstStart's default is false. Throws when
// the value is not an object.
void from_json(const nlohmann::json& json, PlayerSettings& settings, std::vector<std::string>& notes);

}  // namespace Shell

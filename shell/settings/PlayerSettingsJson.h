#pragma once

#include <nlohmann/json.hpp>

#include "shell/settings/PlayerSettings.h"

namespace Shell {

// One compact object of the 13 fields in declaration order, the orientation as its number. The
// reader is strict about members and their JSON types; an orientation number other than 0 or 1
// is kept (it lays out in portrait).
void to_json(nlohmann::ordered_json& json, const PlayerSettings& settings);
void from_json(const nlohmann::json& json, PlayerSettings& settings);

}  // namespace Shell

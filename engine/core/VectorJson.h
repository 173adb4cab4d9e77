#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

namespace Engine::Core {

// The object form in which the saved table writes a position: "x", "y", "z", then the derived
// read-only members "normalized" (a nested object of the same form), "magnitude" and
// "sqrMagnitude". "normalized" is left out where it equals (component for component) a vector
// already being written at this level or above it; that is what ends the nesting: a unit or zero
// vector is its own normalized value. Numbers are the shortest decimal text of each float.
// A reader takes "x", "y" and "z" and ignores the rest.
[[nodiscard]] nlohmann::ordered_json VectorJson(const Vector3& v);

// The float's shortest decimal text that reads back exactly, as a double (0.1f gives 0.1), so
// that the JSON writer prints that text. Independent of the process locale.
[[nodiscard]] double ShortestDouble(float value);

// Reads "x", "y", "z"; throws nlohmann::json::exception when one is missing or not a number.
[[nodiscard]] Vector3 VectorFromJson(const nlohmann::json& j);

}  // namespace Engine::Core

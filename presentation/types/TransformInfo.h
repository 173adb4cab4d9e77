#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

#include "engine/core/Math.h"

namespace Core::Utils {

// A place on the table: world position and rotation. Copied by value; the default is all zero,
// rotation (0, 0, 0, 0) included, which is what an unset place reads as.
struct TransformInfo {
  glm::vec3 Position{};
  glm::quat Rotation{0.0F, 0.0F, 0.0F, 0.0F};

  TransformInfo() = default;
  TransformInfo(const glm::vec3& position, const glm::quat& rotation) : Position(position), Rotation(rotation) {}

  // "Position: (x, y, z), Rotation: (x, y, z, w)", in the engine's text forms of the two values.
  [[nodiscard]] std::string ToString() const {
    return "Position: " + Engine::Core::ToString(Position) + ", Rotation: " + Engine::Core::ToString(Rotation);
  }

  friend bool operator==(const TransformInfo& l, const TransformInfo& r) noexcept {
    return l.Position == r.Position && l.Rotation == r.Rotation;
  }
};

}  // namespace Core::Utils

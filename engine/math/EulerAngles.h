#pragma once

// The engine's Euler-angle convention, below every layer that turns Euler angles into rotations
// (the tween layer, the engine core), so that all of them agree on what (x, y, z) means.
//
// Angles are in degrees and are applied Z first, then X, then Y (world-fixed axes):
// Euler(x, y, z) == angleAxis(y, up) * angleAxis(x, right) * angleAxis(z, forward), which in the
// engine's left-handed, y-up frame is a roll, then a tilt, then a turn. glm's own
// quat(eulerAngles) and eulerAngles use another order and must not be mixed with these.
//
// EulerAngles reads them back with each component in [0, 360); x comes from the range [-90, 90]
// (so 270..360 for negative tilts). At x = +-90 the split between y and z is ambiguous and z is
// reported as 0.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Math {

namespace Detail {

// Angles in [0, 360); -0 and 360 after rounding both become 0.
[[nodiscard]] inline float Wrap360(float degrees) noexcept {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f || wrapped == 0.0f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace Detail

[[nodiscard]] inline glm::quat Euler(const glm::vec3& degrees) noexcept {
    return glm::angleAxis(glm::radians(degrees.y), glm::vec3(0.0f, 1.0f, 0.0f)) *
           glm::angleAxis(glm::radians(degrees.x), glm::vec3(1.0f, 0.0f, 0.0f)) *
           glm::angleAxis(glm::radians(degrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
}

[[nodiscard]] inline glm::quat Euler(float x, float y, float z) noexcept { return Euler(glm::vec3(x, y, z)); }

[[nodiscard]] inline glm::vec3 EulerAngles(const glm::quat& rotation) noexcept {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Detail::Wrap360(glm::degrees(x)), Detail::Wrap360(glm::degrees(y)), Detail::Wrap360(glm::degrees(z))};
}

}  // namespace Engine::Math

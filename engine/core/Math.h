#pragma once

// The engine's one place for geometry conventions. Everything above the engine (views, rules,
// the camera, physics, the saved table) relies on these, so they are fixed here and tested:
//
// - Coordinates: y is up, x is right, z is forward (into the screen): a left-handed frame.
//   glm's vector and quaternion maths is handedness-neutral; read in this frame, +90 degrees
//   about +y turns +z into +x, about +x turns +y into +z, and about +z turns +x into +y.
// - Euler angles are in degrees and are applied Z first, then X, then Y (world-fixed axes),
//   i.e. Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
//   EulerAngles reads them back with each component in [0, 360); x comes back from the range
//   [-90, 90] (so 270..360 for negative tilts). At x = +-90 the split between y and z is
//   ambiguous and z is reported as 0. Both live in engine/math/EulerAngles.h, below the tween
//   layer, so that a tween to Euler angles ends at the same rotation as Euler gives.
// - normalized of a vector whose magnitude is at most 1e-5 is the zero vector (never NaN);
//   magnitude is the Euclidean length and sqrMagnitude its square. The saved table writes these
//   derived values next to x, y, z (see VectorJson.h).
// - Default text forms: a vector is "(x, y, z)" with two decimals, "(1.00, 2.50, -3.00)";
//   a quaternion is "(x, y, z, w)" with five decimals, "(0.00000, 0.00000, 0.00000, 1.00000)".
// - Screen space: pixels, origin at the bottom left, y up. Touches, rays, world-to-screen and
//   the UI all use it (see Camera.h).

#include "engine/math/EulerAngles.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace Engine::Core {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// glm's own constructor takes w first; this one takes the components in their text order.
[[nodiscard]] inline Quaternion MakeQuaternion(float x, float y, float z, float w) noexcept {
    return Quaternion(w, x, y, z);
}

namespace Vectors {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace Vectors

inline constexpr float MagnitudeEpsilon = 1e-5f;

[[nodiscard]] float magnitude(const Vector2& v) noexcept;
[[nodiscard]] float magnitude(const Vector3& v) noexcept;
[[nodiscard]] float sqrMagnitude(const Vector2& v) noexcept;
[[nodiscard]] float sqrMagnitude(const Vector3& v) noexcept;
[[nodiscard]] Vector2 normalized(const Vector2& v) noexcept;
[[nodiscard]] Vector3 normalized(const Vector3& v) noexcept;

// Approximate equality for game logic: the squared distance is below 1e-10.
[[nodiscard]] bool Approximately(const Vector3& a, const Vector3& b) noexcept;
// Approximate equality of rotations: q and -q are the same rotation.
[[nodiscard]] bool Approximately(const Quaternion& a, const Quaternion& b) noexcept;

[[nodiscard]] Quaternion AngleAxis(float degrees, const Vector3& axis) noexcept;
using Math::Euler;
using Math::EulerAngles;

// Translation * rotation * scale.
[[nodiscard]] Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) noexcept;

[[nodiscard]] std::string ToString(const Vector2& v);
[[nodiscard]] std::string ToString(const Vector3& v);
[[nodiscard]] std::string ToString(const Quaternion& q);

}  // namespace Engine::Core

/*
 * Implements the vector, rotation and matrix helpers on top of glm: lengths come from dot
 * products, both normalized overloads share one template, and texts are formatted through fmt.
 */
#include "engine/core/Math.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine::Core {
namespace {

template <typename V>
V NormalizedOf(const V& v) noexcept {
    const float length = std::sqrt(glm::dot(v, v));
    // Tested before the division, so a zero or tiny vector never divides by a length near 0.
    if (length <= MagnitudeEpsilon) return V(0.0f);
    return v / length;
}

}  // namespace

float magnitude(const Vector2& v) noexcept { return std::sqrt(glm::dot(v, v)); }
float magnitude(const Vector3& v) noexcept { return std::sqrt(glm::dot(v, v)); }
float sqrMagnitude(const Vector2& v) noexcept { return glm::dot(v, v); }
float sqrMagnitude(const Vector3& v) noexcept { return glm::dot(v, v); }
Vector2 normalized(const Vector2& v) noexcept { return NormalizedOf(v); }
Vector3 normalized(const Vector3& v) noexcept { return NormalizedOf(v); }

bool Approximately(const Vector3& a, const Vector3& b) noexcept { return sqrMagnitude(a - b) < 1e-10f; }

bool Approximately(const Quaternion& a, const Quaternion& b) noexcept {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations;
    // its absolute value makes q and -q match.
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) noexcept {
    return glm::angleAxis(glm::radians(degrees), normalized(axis));
}

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) noexcept {
    Matrix4x4 m = glm::mat4_cast(rotation);
    // Scaling the rotation's columns applies the scale first, along the local axes; the fourth
    // column then holds the translation.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

std::string ToString(const Vector2& v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string ToString(const Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
std::string ToString(const Quaternion& q) {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
}

}  // namespace Engine::Core

#include "engine/core/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine::Core {
namespace {

template <typename V>
V NormalizedOf(const V& v) noexcept {
    const float length = std::sqrt(glm::dot(v, v));
    if (length <= MagnitudeEpsilon) return V(0.0f);
    return v / length;
}

// Angles in [0, 360); -0 and 360 after rounding both become 0.
float Wrap360(float degrees) noexcept {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f || wrapped == 0.0f) wrapped = 0.0f;
    return wrapped;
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
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) noexcept {
    return glm::angleAxis(glm::radians(degrees), normalized(axis));
}

Quaternion Euler(const Vector3& degrees) noexcept {
    return AngleAxis(degrees.y, Vectors::Up) * AngleAxis(degrees.x, Vectors::Right) *
           AngleAxis(degrees.z, Vectors::Forward);
}

Vector3 EulerAngles(const Quaternion& rotation) noexcept {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) noexcept {
    Matrix4x4 m = glm::mat4_cast(rotation);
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

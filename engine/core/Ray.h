/*
 * Holds a ray and the record of a hit on a collider; plain data with no queries of its own.
 */
#pragma once

#include "engine/core/Fwd.h"
#include "engine/core/Math.h"

namespace Engine::Core {

// A half-line; the direction is kept normalized.
struct Ray {
    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(normalized(direction)) {}
    // With a unit direction, distance is in world units: the default ray gives (0, 0, 5) for 5.
    [[nodiscard]] Vector3 GetPoint(float distance) const noexcept { return origin + direction * distance; }

    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    SceneObject* sceneObject = nullptr;
    Transform* transform = nullptr;
    Vector3 point{0.0f};
    float distance = 0.0f;
};

}  // namespace Engine::Core

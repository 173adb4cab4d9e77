/*
 * Finds the nearest box collider that a ray enters. Raycast walks the world's objects, filters
 * them by layer, collider state and activity, and takes the ray into each box's local space for
 * EnterBox. Entry points return to world space, where distances to differently scaled boxes can be
 * compared.
 */
#include "engine/core/Physics.h"

#include "engine/core/BoxCollider.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace Engine::Core {
namespace {

// Entry parameter of a ray against the axis-aligned box [lo, hi] (slab method), if it enters it.
std::optional<float> EnterBox(const Vector3& origin, const Vector3& direction, const Vector3& lo, const Vector3& hi) {
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them: it misses when it starts outside the
        // slab, otherwise this axis sets no limit. This also avoids dividing by zero.
        if (direction[axis] == 0.0f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t1 = (lo[axis] - origin[axis]) / direction[axis];
        float t2 = (hi[axis] - origin[axis]) / direction[axis];
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        // The ray must be in all three slabs at once: x over [2, 4] and y over [5, 6] never
        // overlap, so it misses.
        if (tNear > tFar) return std::nullopt;
    }
    if (tNear < 0.0f) return std::nullopt;
    return tNear;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) const {
    std::optional<RaycastHit> nearest;
    for (const auto& object : world_.objects()) {
        if (!LayerMask::Contains(layerMask, object->layer())) continue;
        bool checkedActive = false;
        for (const auto& component : object->components()) {
            auto* box = dynamic_cast<BoxCollider*>(component.get());
            if (!box || !box->enabled() || box->isDestroyed()) continue;
            if (!checkedActive) {
                if (!object->activeInHierarchy()) break;
                checkedActive = true;
            }
            const Transform& t = object->transform();
            // In the box's local space the test is axis-aligned; the entry point is mapped back
            // so that the distance is in world units whatever the scale.
            const Matrix4x4& toLocal = t.worldToLocalMatrix();
            const Vector3 localOrigin(toLocal * Vector4(ray.origin, 1.0f));
            // With w = 0 the translation leaves the direction alone. Its length is not normalized,
            // since the entry parameter only has to fit this same vector.
            const Vector3 localDirection(toLocal * Vector4(ray.direction, 0.0f));
            const Vector3 half = box->size() * 0.5f;
            const auto entry = EnterBox(localOrigin, localDirection, box->center() - half, box->center() + half);
            if (!entry) continue;
            const Vector3 point = t.TransformPoint(localOrigin + localDirection * *entry);
            const float distance = magnitude(point - ray.origin);
            // On equal distances the box found first stays.
            if (distance > maxDistance || (nearest && distance >= nearest->distance)) continue;
            nearest = RaycastHit{box, object.get(), &object->transform(), point, distance};
        }
    }
    return nearest;
}

}  // namespace Engine::Core

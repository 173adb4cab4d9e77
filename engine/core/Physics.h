#pragma once

#include "engine/core/Fwd.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ray.h"

#include <limits>
#include <optional>

namespace Engine::Core {

// Raycasts against the box colliders of the world.
class Physics {
public:
    explicit Physics(const World& world) : world_(world) {}

    // The nearest hit along the ray within maxDistance on the layers of the mask, if any. Only
    // surfaces the ray enters count: a ray that starts inside a box does not hit that box.
    [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray,
                                                   float maxDistance = std::numeric_limits<float>::infinity(),
                                                   int layerMask = LayerMask::DefaultRaycastLayers) const;

private:
    const World& world_;
};

}  // namespace Engine::Core

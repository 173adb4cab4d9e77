#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Core {

// A box in its object's local space (centre and size, scaled and rotated with the object) that
// physics raycasts hit. A disabled collider, or one on an inactive object, is never hit; the layer
// that masks decide on is the object's.
class BoxCollider final : public Copyable<BoxCollider, Component> {
public:
    BoxCollider() = default;
    BoxCollider(const Vector3& center, const Vector3& size) : center_(center), size_(size) {}

    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    void enabled(bool value) noexcept { enabled_ = value; }
    [[nodiscard]] const Vector3& center() const noexcept { return center_; }
    void center(const Vector3& value) noexcept { center_ = value; }
    [[nodiscard]] const Vector3& size() const noexcept { return size_; }
    void size(const Vector3& value) noexcept { size_ = value; }

private:
    bool enabled_ = true;
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

}  // namespace Engine::Core

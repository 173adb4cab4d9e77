#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace Engine::Core {

// A view of the scene through its object's transform, looking along the transform's forward
// (+z) with its up (+y). Screen points are pixels of the whole screen, origin bottom left.
// Rays and world-to-screen use one projection (projection * view), so a point projected to the
// screen lies on the ray cast back through that pixel.
class Camera final : public Copyable<Camera, Component> {
public:
    [[nodiscard]] bool orthographic() const noexcept { return orthographic_; }
    void orthographic(bool value) noexcept { orthographic_ = value; }
    // Half the visible height in world units, for orthographic cameras.
    [[nodiscard]] float orthographicSize() const noexcept { return orthographicSize_; }
    void orthographicSize(float value) noexcept { orthographicSize_ = value; }
    // Vertical field of view in degrees, for perspective cameras.
    [[nodiscard]] float fieldOfView() const noexcept { return fieldOfView_; }
    void fieldOfView(float value) noexcept { fieldOfView_ = value; }
    [[nodiscard]] float nearClipPlane() const noexcept { return near_; }
    void nearClipPlane(float value) noexcept { near_ = value; }
    [[nodiscard]] float farClipPlane() const noexcept { return far_; }
    void farClipPlane(float value) noexcept { far_ = value; }

    [[nodiscard]] int pixelWidth() const noexcept;
    [[nodiscard]] int pixelHeight() const noexcept;
    [[nodiscard]] float aspect() const noexcept;

    [[nodiscard]] Matrix4x4 projectionMatrix() const;
    [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;

    // A screen point (x, y in pixels; z ignored) to the ray from the near plane through it.
    [[nodiscard]] Ray ScreenPointToRay(const Vector3& screenPoint) const;
    // x, y in pixels; z is the distance in front of the camera along its forward.
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The inverse: the world point on the pixel's ray at depth z in front of the camera.
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;

private:
    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
};

}  // namespace Engine::Core

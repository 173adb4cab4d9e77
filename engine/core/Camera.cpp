/*
 * Builds the projection and view matrices and converts between world points and screen pixels with
 * them. Matrices are computed afresh on each call, so changes to the transform, lens or screen
 * size show at once.
 */
#include "engine/core/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine::Core {

int Camera::pixelWidth() const noexcept { return engine().screen().width(); }
int Camera::pixelHeight() const noexcept { return engine().screen().height(); }
float Camera::aspect() const noexcept { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    // With size 5 and aspect 2 the view is 20 units wide and 10 high.
    if (orthographic_)
        return glm::orthoLH_NO(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_, orthographicSize_,
                               near_, far_);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), a, near_, far_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The camera's placement without its scale: scaling a camera object does not zoom.
    return glm::inverse(TRS(transform().position(), transform().rotation(), Vectors::One));
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    const Matrix4x4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Maps pixels to -1..1: x = 480 on a 1920 wide screen gives -0.5.
    const float x = screenPoint.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float y = screenPoint.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    // Depth -1 is the near plane and 1 the far plane, matching the NO projections above.
    const Vector4 nearPoint = inverse * Vector4(x, y, -1.0f, 1.0f);
    const Vector4 farPoint = inverse * Vector4(x, y, 1.0f, 1.0f);
    const Vector3 origin = Vector3(nearPoint) / nearPoint.w;
    return Ray(origin, Vector3(farPoint) / farPoint.w - origin);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    const Vector3 ndc = Vector3(clip) / clip.w;
    // Depth comes from view space, not from ndc, so ScreenToWorldPoint can take it back.
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const Ray ray = ScreenPointToRay(screenPoint);
    const float along = glm::dot(ray.direction, transform().forward());
    // The ray starts on the near plane, so only the depth beyond it remains. Dividing by along
    // allows for slanted rays: depth 10, near 0.3 and along 0.5 give 19.4.
    return ray.GetPoint((screenPoint.z - near_) / along);
}

}  // namespace Engine::Core

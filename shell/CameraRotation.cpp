/*
 * Gathers mouse movement into two angles and makes them the object's rotation. The angles change
 * only while the button is held, but the rotation is written every frame, so one set elsewhere is
 * overwritten.
 */
#include "shell/CameraRotation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace ContainerUtil {

namespace {
constexpr int RightButton = 1;
}

void CameraRotation::Start() {
    // The Euler angles of the identity rotation.
    _angleVertical = 0.0f;
    _angleHorizontal = 0.0f;
}

void CameraRotation::Update() {
    const Engine::Core::Input& input = engine().input();
    if (input.GetMouseButton(RightButton)) {
        // std::clamp needs the minimum not to exceed the maximum. With the default limits, 80 less
        // a movement of -10 gives 90, kept at 85.
        _angleVertical = std::clamp(_angleVertical - _sensitivity * input.GetAxis("Mouse Y"), _minVertical, _maxVertical);
        _angleHorizontal += _sensitivity * input.GetAxis("Mouse X");
    }
    transform().rotation(Engine::Core::Euler(_angleVertical, _angleHorizontal, 0.0f));
}

}  // namespace ContainerUtil

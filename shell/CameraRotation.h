#pragma once

#include "engine/core/Component.h"

namespace ContainerUtil {

// Development aid: turns its object with the mouse while the right button is held; the vertical
// angle is kept within [minVertical, maxVertical], the horizontal one is not limited. From the
// first frame on the object's rotation is the one of these two angles, whatever it was before.
class CameraRotation final : public Engine::Core::Copyable<CameraRotation, Engine::Core::Behaviour> {
public:
    explicit CameraRotation(float sensitivity = 1.0f, float maxVertical = 85.0f, float minVertical = -85.0f)
        : _sensitivity(sensitivity), _maxVertical(maxVertical), _minVertical(minVertical) {}

    void Start() override;
    void Update() override;

private:
    float _sensitivity;
    float _maxVertical;
    float _minVertical;
    float _angleVertical = 0.0f;
    float _angleHorizontal = 0.0f;
};

}  // namespace ContainerUtil

#pragma once

#include "engine/core/Math.h"
#include "presentation/types/TransformInfo.h"

namespace Shell {

// An authored placement: a position and Euler angles in degrees.
struct TransformVo {
    Engine::Core::Vector3 Position{};
    Engine::Core::Vector3 Rotation{};

    // The same position with the rotation made from the Euler angles.
    [[nodiscard]] Core::Utils::TransformInfo Info() const;
};

}  // namespace Shell

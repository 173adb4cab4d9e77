#pragma once

#include "engine/core/Math.h"

namespace Utils {

// The injectable source of random numbers, so that rules and tests can replay a sequence.
class IRandomProvider {
public:
    virtual ~IRandomProvider() = default;
    // A float from 0 to 1.
    [[nodiscard]] virtual float Value() = 0;
    // min inclusive, max exclusive; min when max <= min.
    [[nodiscard]] virtual int Range(int min, int max) = 0;
    [[nodiscard]] virtual float Range(float min, float max) = 0;
    [[nodiscard]] virtual Engine::Core::Vector2 GetNormalizedVector2() = 0;
};

}  // namespace Utils

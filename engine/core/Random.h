#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Engine::Core {

// The engine's random numbers: one xorshift128 generator, seeded from the system at start and
// re-seedable so that tests replay a run. Main thread only, like everything it serves.
class Random {
public:
    Random();
    explicit Random(std::uint32_t seed) { InitState(seed); }

    void InitState(std::uint32_t seed) noexcept;

    // A float in [0, 1], both ends included.
    [[nodiscard]] float value() noexcept;
    // An integer in [min, max): the maximum is excluded. When max <= min the result is min, so
    // Range(0, 0) is 0 and Range(0, 1) is always 0.
    [[nodiscard]] int Range(int min, int max) noexcept;
    // A float in [min, max], both ends included (the order of the two does not matter).
    [[nodiscard]] float Range(float min, float max) noexcept;
    // A point uniformly distributed inside the unit circle (its magnitude at most 1).
    [[nodiscard]] Vector2 insideUnitCircle() noexcept;

private:
    std::uint32_t Next() noexcept;
    std::uint32_t s_[4] = {};
};

}  // namespace Engine::Core

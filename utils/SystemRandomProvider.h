#pragma once

#include "utils/IRandomProvider.h"

#include <cstdint>
#include <random>

namespace Utils {

// A generator of its own, seedable so that tests replay it. Value is in [0, 1); the float range
// is (max - min) * d + min for such a d; GetNormalizedVector2 is a direction of length 1,
// uniformly spread around the circle. Not safe to share between threads.
class SystemRandomProvider final : public IRandomProvider {
public:
    // Seeded from the system.
    SystemRandomProvider();
    explicit SystemRandomProvider(std::uint32_t seed) : _random(seed) {}

    [[nodiscard]] float Value() override;
    [[nodiscard]] int Range(int min, int max) override;
    [[nodiscard]] float Range(float min, float max) override;
    [[nodiscard]] Engine::Core::Vector2 GetNormalizedVector2() override;

private:
    [[nodiscard]] float NextUnit();
    std::mt19937 _random;
};

}  // namespace Utils

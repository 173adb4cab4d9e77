#pragma once

#include "utils/IRandomProvider.h"

namespace Engine::Core {
class Random;
}

namespace Utils {

// The engine's shared generator, with its ranges: Value and the float range include both ends;
// GetNormalizedVector2 is a point inside the unit circle. Main thread only, like the generator.
class EngineRandomProvider final : public IRandomProvider {
public:
    explicit EngineRandomProvider(Engine::Core::Random& random) noexcept : random_(random) {}

    [[nodiscard]] float Value() override;
    [[nodiscard]] int Range(int min, int max) override;
    [[nodiscard]] float Range(float min, float max) override;
    [[nodiscard]] Engine::Core::Vector2 GetNormalizedVector2() override;

private:
    Engine::Core::Random& random_;
};

}  // namespace Utils

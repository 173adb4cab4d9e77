/*
 * Implements two random sources: one forwards to the engine's generator, the other draws from its
 * own Mersenne Twister. In the second, the floats and the direction all derive from NextUnit.
 */
#include "engine/core/Random.h"
#include "utils/EngineRandomProvider.h"
#include "utils/SystemRandomProvider.h"

#include <cmath>
#include <numbers>

namespace Utils {

float EngineRandomProvider::Value() { return random_.value(); }
int EngineRandomProvider::Range(int min, int max) { return random_.Range(min, max); }
float EngineRandomProvider::Range(float min, float max) { return random_.Range(min, max); }
Engine::Core::Vector2 EngineRandomProvider::GetNormalizedVector2() { return random_.insideUnitCircle(); }

SystemRandomProvider::SystemRandomProvider() : _random(std::random_device{}()) {}

float SystemRandomProvider::NextUnit() {
    // A double just below 1 rounds to 1.0f; keep the upper end open as promised.
    const auto unit = static_cast<float>(std::generate_canonical<double, 53>(_random));
    return unit < 1.0f ? unit : std::nextafter(1.0f, 0.0f);
}

float SystemRandomProvider::Value() { return NextUnit(); }

int SystemRandomProvider::Range(int min, int max) {
    // max is exclusive, while the distribution includes both its ends: Range(0, 3) yields 0, 1 or
    // 2. An empty or reversed range returns min without a draw.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(_random);
}

float SystemRandomProvider::Range(float min, float max) { return (max - min) * NextUnit() + min; }

Engine::Core::Vector2 SystemRandomProvider::GetNormalizedVector2() {
    // A draw of 0.25 is a quarter turn, about (0, 1).
    const float angle = NextUnit() * 2.0f * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace Utils

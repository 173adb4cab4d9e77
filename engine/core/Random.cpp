/*
 * Draws every result through Next, which advances a four-word state, so the same seed and the same
 * order of calls replay the same values.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine::Core {

Random::Random() { InitState(std::random_device{}()); }

void Random::InitState(std::uint32_t seed) noexcept {
    // Each word from the previous by the usual linear step, so that no seed gives the all-zero state.
    s_[0] = seed;
    for (int i = 1; i < 4; ++i) s_[i] = 1812433253u * (s_[i - 1] ^ (s_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
}

std::uint32_t Random::Next() noexcept {
    std::uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
}

// Keeps 23 bits, which a float holds exactly, so the largest draw gives exactly 1.
float Random::value() noexcept { return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

int Random::Range(int min, int max) noexcept {
    if (max <= min) return min;
    // Widened because the span can exceed an int: from -2000000000 to 2000000000 it is 4000000000.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) noexcept { return min + (max - min) * value(); }

Vector2 Random::insideUnitCircle() noexcept {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points in the square's corners are drawn again, so the number of draws varies.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace Engine::Core

/*
 * Advances the clocks for each frame and works out how many fixed steps are due.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Core {

void Time::fixedDeltaTime(float value) {
    // Negated so that NaN is refused too.
    if (!(value > 0.0f)) throw std::invalid_argument("[Time] The fixed step must be longer than 0 s");
    fixedDeltaTime_ = value;
}

void Time::timeScale(float value) {
    if (!(value >= 0.0f)) throw std::invalid_argument("[Time] The time scale can't be negative");
    timeScale_ = value;
}

int Time::BeginFrame(float dt) noexcept {
    if (!(dt >= 0.0f)) dt = 0.0f;
    realtime_ += dt;
    ++frameCount_;
    unscaledDeltaTime_ = std::min(dt, maximumDeltaTime_);
    unscaledTime_ += unscaledDeltaTime_;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    // A small tolerance so that 50 steps of 0.02 fit exactly in one second of float time.
    const float due = (time_ - fixedTime_) / fixedDeltaTime_;
    // From zero, a 0.05 s frame gives 2.5, so 2 steps; once BeginFixedStep has counted them, 0.01
    // s is left for the next frame.
    return std::max(0, static_cast<int>(std::floor(due + 1e-4f)));
}

}  // namespace Engine::Core

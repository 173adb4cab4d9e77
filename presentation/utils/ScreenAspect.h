#pragma once

#include "engine/core/Engine.h"

namespace Core::Utils {

// The screen's shape, width over height, as the table's views compare it when their objects are
// made: tall phones lie at or below 0.5, wider screens above.
[[nodiscard]] inline float ScreenAspect(Engine::Core::Engine& engine) {
  return static_cast<float>(engine.screen().width()) / static_cast<float>(engine.screen().height());
}

}  // namespace Core::Utils

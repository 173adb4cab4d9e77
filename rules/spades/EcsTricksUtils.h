#pragma once

#include <cstdint>

#include "model/generated/GameContext.h"

namespace Ecs::Utils {

// The tricks of the trick game; nothing in the solitaire records one.
class EcsTricksUtils {
 public:
  EcsTricksUtils() = delete;

  // The last trick result in the group's order, or null.
  [[nodiscard]] static GameEntity* GetLastTrickResult(GameContext& context);
  [[nodiscard]] static int GetTrickCountInRound(GameContext& context, std::int32_t roundNumber);
};

}  // namespace Ecs::Utils

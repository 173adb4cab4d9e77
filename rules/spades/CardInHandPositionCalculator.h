#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "model/generated/GameEntity.h"

namespace Ecs::Utils {

// Lays out a hand of the trick game; nothing in the solitaire calls it.
class CardInHandPositionCalculator {
 public:
  static constexpr float InitialY = 0.6F;
  static constexpr float DistanceBetweenCards = 0.0F;
  static constexpr float DistanceY = 0.01F;
  static constexpr float OffsetYWhenSelected = 0.2F;

  struct CardPosition {
    GameEntity* Card = nullptr;
    glm::vec3 Position{};
  };

  // Orders two cards by their keys; a missing card throws std::invalid_argument "x is null" or
  // "y is null".
  struct CardKeyComparer {
    [[nodiscard]] int Compare(const GameEntity* x, const GameEntity* y) const;
    [[nodiscard]] bool operator()(const GameEntity* x, const GameEntity* y) const { return Compare(x, y) < 0; }
  };

  CardInHandPositionCalculator() = delete;

  // Sorts the list in place by key; card i at (x, 0.6 + 0.01 i, z, raised by 0.2 in z when selected).
  [[nodiscard]] static std::vector<CardPosition> CalculatePlayerCardsPositions(std::vector<GameEntity*>& playerCards,
                                                                              const glm::vec3& offset);
  // In the given order; card i at (x, 0.01 i, z).
  [[nodiscard]] static std::vector<CardPosition> CalculateAiCardsPositions(const std::vector<GameEntity*>& playerCards,
                                                                          const glm::vec3& offset);
};

}  // namespace Ecs::Utils

/*
 * Computes where the cards of a hand go and returns card and position pairs, leaving the entities
 * unmoved. The player's hand is sorted and shows selection; the AI hand does neither.
 */
#include "rules/spades/CardInHandPositionCalculator.h"

#include <algorithm>
#include <stdexcept>

namespace Ecs::Utils {

// Both cards must carry a CardKey, as it is read without a check.
int CardInHandPositionCalculator::CardKeyComparer::Compare(const GameEntity* x, const GameEntity* y) const {
  if (x == nullptr) throw std::invalid_argument("x is null");
  if (y == nullptr) throw std::invalid_argument("y is null");
  return x->cardKey()->Value.CompareTo(y->cardKey()->Value);
}

std::vector<CardInHandPositionCalculator::CardPosition> CardInHandPositionCalculator::CalculatePlayerCardsPositions(
    std::vector<GameEntity*>& playerCards, const glm::vec3& offset) {
  // Not a stable sort: cards with equal keys may land in either order.
  std::sort(playerCards.begin(), playerCards.end(), CardKeyComparer{});
  std::vector<CardPosition> positions;
  for (std::size_t i = 0; i < playerCards.size(); ++i) {
    GameEntity* card = playerCards[i];
    const float z = card->isSelected() ? offset.z + OffsetYWhenSelected : offset.z;
    // The third card, i = 2, gets y = 0.6 + 0.02 = 0.62; offset.y is not used.
    positions.push_back({card, glm::vec3(offset.x, InitialY + DistanceY * static_cast<float>(i), z)});
  }
  return positions;
}

std::vector<CardInHandPositionCalculator::CardPosition> CardInHandPositionCalculator::CalculateAiCardsPositions(
    const std::vector<GameEntity*>& playerCards, const glm::vec3& offset) {
  std::vector<CardPosition> positions;
  for (std::size_t i = 0; i < playerCards.size(); ++i) {
    // Heights start from 0 here, not from InitialY.
    positions.push_back({playerCards[i], glm::vec3(offset.x, DistanceY * static_cast<float>(i), offset.z)});
  }
  return positions;
}

}  // namespace Ecs::Utils

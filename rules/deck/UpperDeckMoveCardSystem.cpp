/*
 * Lays out the upper deck on each MoveDeck command, which follows a draw or a renumbering. The
 * order index alone decides a card's slot and whether it can be played, so the indexes must be up
 * to date before the command is handled.
 */
#include "rules/deck/UpperDeckMoveCardSystem.h"

#include <glm/gtc/quaternion.hpp>

#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"

namespace Ecs {

UpperDeckMoveCardSystem::UpperDeckMoveCardSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))),
      _upperDeck(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::UpperDeck()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> UpperDeckMoveCardSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::MoveDeck());
}

bool UpperDeckMoveCardSystem::Filter(ActionEntity* entity) { return entity->isMoveDeck() && !entity->isDestroyed(); }

void UpperDeckMoveCardSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    for (GameEntity* card : *_cards) {
      if (!card->isInUpperDeck()) continue;
      const int order = card->orderIndex()->Value;
      // The newest card, index 0, takes point 3, index 1 takes point 2 and index 2 takes point 1.
      // Older cards all share point 0, so the list needs at least four points.
      const std::size_t slot = order == 0 ? 3 : order == 1 ? 2 : order == 2 ? 1 : 0;
      // Only the top card can be played; this also locks the former top card after a draw.
      card->isAvailable(order == 0);
      const Core::Models::TransformList& points = *_upperDeck->GetSingleEntity()->upperDeck()->points;
      const Core::Utils::TransformInfo place(points.at(slot).Position, glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
      card->ReplaceTargetTransform(place);
      card->ReplaceStartPosition(place);
      _game->deckEntity()->isPlayed(true);
    }
  }
}

}  // namespace Ecs

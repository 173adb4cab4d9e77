/*
 * Renumbers the upper deck after AutoCollectionSystem or another sender of RecalculateOrder has
 * taken its top card. The MoveDeck command it creates then lets UpperDeckMoveCardSystem place the
 * cards and unlock the new top one.
 */
#include "rules/deck/RecalculateDeckOrderSystem.h"

#include <glm/gtc/quaternion.hpp>

#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"

namespace Ecs {

RecalculateDeckOrderSystem::RecalculateDeckOrderSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> RecalculateDeckOrderSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::RecalculateOrder());
}

bool RecalculateDeckOrderSystem::Filter(ActionEntity* entity) { return entity->isRecalculateOrder() && !entity->isDestroyed(); }

void RecalculateDeckOrderSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    for (GameEntity* card : *_cards) {
      // With card 0 gone, indexes 1, 2 and 3 become 0, 1 and 2. The played card must have lost its
      // upper-deck flag before this runs, or it would drop to -1.
      if (card->isInUpperDeck()) card->ReplaceOrderIndex(card->orderIndex()->Value - 1);
    }
    _action->CreateEntity()->isMoveDeck(true);
  }
}

}  // namespace Ecs

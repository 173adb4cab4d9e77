/*
 * Carries out the GoBackToDeck command that DeckPlaySystem creates when the deck is empty but the
 * upper deck is not. Each card swaps its upper-deck flag for the deck flag, which makes it
 * drawable again, and is moved to the deck. A second command in the same batch finds no cards left
 * to move.
 */
#include "rules/deck/BackToDeckSystem.h"

#include <glm/gtc/quaternion.hpp>

#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"

namespace Ecs {

BackToDeckSystem::BackToDeckSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _cards(&_game->GetGroup(
          GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InUpperDeck()}).NoneOf({GameMatcher::Destroyed()}))),
      _deck(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Deck()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> BackToDeckSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::GoBackToDeck());
}

bool BackToDeckSystem::Filter(ActionEntity* entity) { return entity->isGoBackToDeck() && !entity->isDestroyed(); }

void BackToDeckSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    // A copy: the cards leave the upper-deck group as they go.
    _cards->GetEntities(_buffer);
    for (GameEntity* card : _buffer) {
      card->isInUpperDeck(false);
      card->isInDeck(true);
      // DeckPlaySystem sets both flags again when it draws the card.
      card->isAvailable(false);
      card->isFrontUp(false);
      const Core::Utils::TransformInfo place(_deck->GetSingleEntity()->position()->Value,
                                             glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
      // Both transforms get the deck's place, so neither keeps the card's old slot in the upper
      // deck.
      card->ReplaceTargetTransform(place);
      card->ReplaceStartPosition(place);
    }
    _buffer.clear();
  }
}

}  // namespace Ecs

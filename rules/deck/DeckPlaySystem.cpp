/*
 * Handles a tap on the deck, or the same request from AutoCollectionSystem. It renumbers the upper
 * deck, draws a card to index 0 and then leaves the rest to other systems through new commands:
 * MoveDeck lays out the upper deck, GoBackToDeck returns it to the deck, and AddOrder asks for the
 * undo snapshot.
 */
#include "rules/deck/DeckPlaySystem.h"

#include <glm/gtc/quaternion.hpp>

#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/EcsCardUtils.h"
#include "shell/types/Count.h"

namespace Ecs {

DeckPlaySystem::DeckPlaySystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                               std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                               std::shared_ptr<Shell::IPlayerSettingsService> playerSettings)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _gameSettings(std::move(gameSettings)),
      _playerSettings(std::move(playerSettings)),
      _cardsInDeck(&_game->GetGroup(
          GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InDeck()}).NoneOf({GameMatcher::Destroyed()}))),
      _cardInUpperDeck(&_game->GetGroup(
          GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InUpperDeck()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> DeckPlaySystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::PlayDeck());
}

bool DeckPlaySystem::Filter(ActionEntity* entity) { return entity->isPlayDeck() && !entity->isDestroyed(); }

void DeckPlaySystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    Utils::EcsCardUtils::EndHold(*_game, *_gameSettings->Settings(),
                                 Shell::IsLandscape(_playerSettings->Settings()->OrientationType));
    _cardInUpperDeck->GetEntities(_buffer);
    // Frees index 0 for the drawn card: indexes 0, 1 and 2 become 1, 2 and 3.
    for (GameEntity* card : _buffer) card->ReplaceOrderIndex(card->orderIndex()->Value + 1);
    // Noted before the draw, so it tells whether there were cards to turn back, not whether one
    // has just arrived.
    const bool upperDeckHadCards = !_buffer.empty();
    _buffer.clear();
    // The pointer is taken before the flags change, because clearing the deck flag takes the card
    // out of this group.
    GameEntity* drawn = _cardsInDeck->count() > 0 ? *_cardsInDeck->begin() : nullptr;
    if (drawn != nullptr) {
      drawn->isAvailable(true);
      drawn->isFrontUp(true);
      drawn->isInDeck(false);
      drawn->isInUpperDeck(true);
      drawn->ReplaceOrderIndex(0);
    }
    // Turning the upper deck back draws no card and adds no move; the next PlayDeck makes the
    // first new draw.
    if (drawn == nullptr && upperDeckHadCards) {
      _action->CreateEntity()->isGoBackToDeck(true);
    } else {
      _game->ReplaceMoves(::Utils::Count::Add(_game->moves()->Value, 1));
      _action->CreateEntity()->isMoveDeck(true);
    }
  }
  _action->CreateEntity()->isAddOrder(true);
}

}  // namespace Ecs

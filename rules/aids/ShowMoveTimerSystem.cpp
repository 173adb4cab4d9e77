/*
 * Turns the light on a suggested card on and off as ShowMove commands come in. A command with Show
 * set searches the open moves, takes the first one that is not ruled out by Useless and hands its
 * card to Light, falling back on SetViewDeck. One with Show unset dims the card and may report it.
 * The two meet in _activeOutline, a uid that ActiveOutline resolves afresh at each use.
 */
#include "rules/aids/ShowMoveTimerSystem.h"

#include "engine/core/Log.h"
#include "model/ContextsExtensions.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/GameExtensions.h"

namespace Ecs {

ShowMoveTimerSystem::ShowMoveTimerSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                                         std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _firebaseHandler(std::move(firebaseHandler)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))),
      _stacks(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}))),
      _founds(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> ShowMoveTimerSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::ShowMove());
}

bool ShowMoveTimerSystem::Filter(ActionEntity* entity) { return entity->hasShowMove() && !entity->isDestroyed(); }

void ShowMoveTimerSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    if (!command->showMove()->Show) {
      GameEntity* lit = ActiveOutline();
      if (lit != nullptr && lit->hasBackLightCard()) {
        lit->ReplaceBackLightCard(false);
        // Being in play or in the upper deck counts as following the hint. The uid is forgotten
        // here so that one highlight is reported once; otherwise it is kept, and a later touch can
        // still report it.
        if (lit->isPlaying() || lit->isInUpperDeck()) {
          Engine::Core::Log::Message("EVENT_PUSHED");
          _activeOutline.reset();
          _firebaseHandler->PushToHintCard();
        }
      }
      return;
    }
    // No card is lit while the cards collect themselves; the command is used up all the same.
    if (_game->hasGameStage() && _game->gameStage()->Value == EGameStage::AutoCollecting) continue;
    _hints = Utils::GameExtensions::GetAvailableMoves(*_game, *_cards, *_stacks, *_founds);
    for (const Core::Utils::Hint& hint : _hints) {
      GameEntity* play = ContextsExtensions::GetEntityWithUid(*_game, hint.ToPlay);
      GameEntity* moveTo = ContextsExtensions::GetEntityWithUid(*_game, hint.MoveTo);
      if (play == nullptr || moveTo == nullptr) continue;
      // An ace skips the test and is lit for its first open move.
      if (play->cardKey()->Value.Rank != Core::Cards::ECardRank::A && Useless(*play, *moveTo)) continue;
      Light(*play);
      return;
    }
    SetViewDeck();
  }
}

bool ShowMoveTimerSystem::Useless(GameEntity& play, GameEntity& moveTo) {
  if (!moveTo.hasCardKey() || !play.hasOrderIndex()) return false;
  // For a 7 of order 4 going onto an 8, this looks for a face-up stack card of order 3 and rank 8.
  // A destination without a card key never gets this far.
  const int below = play.orderIndex()->Value - 1;
  const Core::Cards::ECardRank rank = moveTo.cardKey()->Value.Rank;
  for (GameEntity* card : *_cards) {
    if (card->isInStack() && card->isFrontUp() && card->hasOrderIndex() && card->orderIndex()->Value == below &&
        card->cardKey()->Value.Rank == rank) {
      return true;
    }
  }
  return false;
}

GameEntity* ShowMoveTimerSystem::ActiveOutline() {
  if (!_activeOutline) return nullptr;
  GameEntity* card = ContextsExtensions::GetEntityWithUid(*_game, *_activeOutline);
  if (card == nullptr || card->isDestroyed()) {
    _activeOutline.reset();
    return nullptr;
  }
  return card;
}

void ShowMoveTimerSystem::Light(GameEntity& card) {
  // The old light goes out before the new one goes on, so a card that is lit twice running still
  // ends up lit.
  if (GameEntity* lit = ActiveOutline()) lit->ReplaceBackLightCard(false);
  _activeOutline = card.uid()->Value;
  card.ReplaceBackLightCard(true);
}

void ShowMoveTimerSystem::SetViewDeck() {
  GameEntity* deck = _game->deckEntity();
  if (deck == nullptr) return;
  for (GameEntity* card : ContextsExtensions::GetEntitiesWithOwner(*_game, deck->uid()->Value)) {
    // The first face-down card in the set's own order is taken. With none, an earlier light stays
    // as it was.
    if (!card->isFrontUp()) {
      Light(*card);
      return;
    }
  }
}

}  // namespace Ecs

/*
 * Plays cards to the foundations by itself, at most one per timer step, for as long as the game
 * stays in the AutoCollecting stage. SelectCard tries the upper deck, then the stacks, and asks
 * for a deck draw when nothing fits. TryFoundations finds a place for a card, and OnPlayCard
 * updates the card, its old pile and the foundation. Renumbering the upper deck and taking the
 * undo snapshot are left to commands.
 */
#include "rules/game/AutoCollectionSystem.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/rx/Observable.h"
#include "model/ContextsExtensions.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/EcsCardUtils.h"
#include "shell/types/Count.h"

namespace Ecs {

AutoCollectionSystem::AutoCollectionSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                                           std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                                           std::shared_ptr<Shell::IPlayerSettingsService> playerSettings)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _gameSettings(std::move(gameSettings)),
      _playerSettings(std::move(playerSettings)),
      _cardsUpper(&_game->GetGroup(
          GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InUpperDeck()}).NoneOf({GameMatcher::Destroyed()}))),
      _cardsStacks(&_game->GetGroup(
          GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InStack()}).NoneOf({GameMatcher::Destroyed()}))),
      _foundations(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}))),
      _disposable(Engine::Rx::Disposable::Empty()) {}

// The timer's callbacks hold this, so the timer must not outlive the object.
AutoCollectionSystem::~AutoCollectionSystem() { MakeDispose(); }

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> AutoCollectionSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::AutoCollect());
}

bool AutoCollectionSystem::Filter(ActionEntity* entity) { return entity->isAutoCollect() && !entity->isDestroyed(); }

// _disposable starts as the empty handle, so this also works before the first collection.
void AutoCollectionSystem::MakeDispose() { _disposable->Dispose(); }

void AutoCollectionSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    // One collection at a time: two would each draw from the deck.
    _disposable->Dispose();
    _disposable = Engine::Rx::Observable::IntervalFrame(StepFrames)
                      .TakeWhile([this](const std::int64_t&) {
                        // The entity is checked first because the stage is read from it. Once this
                        // yields false the timer ends for good, and a new AutoCollect is needed to
                        // start again.
                        return _game->gameStageEntity() != nullptr &&
                               _game->gameStage()->Value == EGameStage::AutoCollecting;
                      })
                      .Subscribe([this](const std::int64_t&) { SelectCard(); });
  }
}

// Plays the card on the first foundation that takes it and tells whether it did. mustBeLast is set
// for stack cards, which may have other cards on top; on a foundation already begun they must then
// be the last card of their pile.
bool AutoCollectionSystem::TryFoundations(GameEntity& card, bool mustBeLast) {
  const Core::Cards::CardKey key = card.cardKey()->Value;
  for (GameEntity* foundation : *_foundations) {
    bool fits = false;
    if (foundation->hasLastCard()) {
      const GameEntity* pile = ContextsExtensions::GetEntityWithUid(*_game, card.owner()->Uid);
      const bool last = !mustBeLast || (pile != nullptr && pile->hasLastCard() && pile->lastCard()->Value == key);
      fits = last && Utils::EcsCardUtils::CanMoveToFoundation(key, foundation->lastCard()->Value);
    } else {
      // An empty foundation takes nothing but an ace, and the ace goes to the first one the group
      // yields.
      fits = key.Rank == Core::Cards::ECardRank::A;
    }
    if (!fits) continue;
    OnPlayCard(card, *foundation, foundation->uid()->Value);
    return true;
  }
  return false;
}

void AutoCollectionSystem::SelectCard() {
  Utils::EcsCardUtils::EndHold(*_game, *_gameSettings->Settings(),
                               Shell::IsLandscape(_playerSettings->Settings()->OrientationType));
  for (GameEntity* card : *_cardsUpper) {
    // Playing a card removes it from the group being walked, so the walk has to stop at once.
    if (card->isAvailable() && TryFoundations(*card, false)) return;
  }
  for (GameEntity* card : *_cardsStacks) {
    if (card->isAvailable() && TryFoundations(*card, true)) return;
  }
  // The draw, or the return of the upper deck, gives a later step new cards to try.
  _action->CreateEntity()->isPlayDeck(true);
}

void AutoCollectionSystem::OnPlayCard(GameEntity& card, GameEntity& targetPlace, const ::Utils::Uid& ownerIdToReplace) {
  const ::Utils::Uid oldOwner = card.owner()->Uid;
  // Copied while the card still has its old owner, so the cards it leaves behind can be found
  // below.
  ContextsExtensions::GetEntitiesWithOwner(*_game, oldOwner).CopyTo(_buffer);
  GameEntity* oldPile = ContextsExtensions::GetEntityWithUid(*_game, oldOwner);
  card.isInFoundation(true);
  if (card.isInUpperDeck()) {
    card.isInUpperDeck(false);
    _action->CreateEntity()->isRecalculateOrder(true);
  } else {
    card.isInStack(false);
    // Index 0 was the only card, so the pile no longer has a last card. Otherwise the loop below
    // names the new one.
    if (card.orderIndex()->Value == 0 && oldPile->hasLastCard()) oldPile->RemoveLastCard();
  }
  GameEntity* top = targetPlace.hasLastCard()
                        ? ContextsExtensions::GetEntityWithCardKey(*_game, targetPlace.lastCard()->Value)
                        : nullptr;
  // The top card is looked up before the foundation's last card is replaced. A top card at index 4
  // gives 5, and an empty foundation gives 0.
  const int order = top != nullptr ? top->orderIndex()->Value + 1 : 0;
  const glm::vec3 base = top != nullptr ? top->startPosition()->Value.Position : targetPlace.position()->Value;
  // Each card lies 1 above the one before it, and the first lies 1 above the foundation itself.
  const Core::Utils::TransformInfo place(base + glm::vec3(0.0F, 1.0F, 0.0F), glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  for (GameEntity* sibling : _buffer) {
    // Finds the card directly beneath: when index 4 leaves, index 3 becomes the last card and is
    // turned up. A card at index 0 looks for -1 and uncovers nothing.
    if (sibling->orderIndex()->Value != card.orderIndex()->Value - 1) continue;
    oldPile->ReplaceLastCard(sibling->cardKey()->Value);
    sibling->isAvailable(true);
    sibling->isFrontUp(true);
  }
  _buffer.clear();
  _game->ReplaceMoves(::Utils::Count::Add(_game->moves()->Value, 1));
  card.ReplaceOwner(ownerIdToReplace);
  // Must follow the loop, which compares against the index the card had in its old pile.
  card.ReplaceOrderIndex(order);
  card.ReplaceStartPosition(place);
  targetPlace.ReplaceLastCard(card.cardKey()->Value);
  Utils::EcsCardUtils::ProcessOnDraggedCardAction(card, place, *_action, true);
  _action->CreateEntity()->isAddOrder(true);
}

}  // namespace Ecs

/*
 * Carries out CardPlay commands: it decides whether the card in hand may go where it was released
 * and updates the piles to match. A command whose target is the card itself is a tap, and the
 * system looks for a place; any other target is a drop, checked against that pile alone. Both
 * routes set the card's pile flags, get a place from OnTop and end in Commit, which rewrites
 * owner, order, rest position and the pile's last card. Refused drops go through Back. Score,
 * order and movement follow-ups are raised as new action entities.
 */
#include "rules/play/CardPlaySystem.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "model/ContextsExtensions.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/EcsCardUtils.h"
#include "shell/types/Count.h"

namespace Ecs {
namespace {

using Core::Cards::ECardRank;
using Utils::EcsCardUtils;

// Unhooks only the view's transform; the Parent component stays, so the card remains in the
// _childCards group until RemoveParent is called.
void DetachFromParent(GameEntity& card) {
  if (card.hasTransform() && card.transform()->Value != nullptr) card.transform()->Value->SetParent(nullptr, true);
}

}  // namespace

// The base is built before the members, so action is read for the trigger before it is moved from.
// The groups are taken from _game, which must therefore be initialised ahead of them.
CardPlaySystem::CardPlaySystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                               std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                               std::shared_ptr<Shell::IPlayerSettingsService> playerSettings)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _gameSettings(std::move(gameSettings)),
      _playerSettings(std::move(playerSettings)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))),
      _stacks(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}))),
      _childCards(&_game->GetGroup(
          GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::Parent()}).NoneOf({GameMatcher::Destroyed()}))),
      _foundations(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> CardPlaySystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::CardPlay());
}

bool CardPlaySystem::Filter(ActionEntity* entity) { return entity->hasCardPlay() && !entity->isDestroyed(); }

// Read from the settings on each call, so a change of orientation applies to the next card laid.
bool CardPlaySystem::horiz() const { return Shell::IsLandscape(_playerSettings->Settings()->OrientationType); }

void CardPlaySystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    // A release over a view of several entities raises one command each; the first one puts the
    // card down, and the rest find no card in hand.
    GameEntity* playedCard = EcsCardUtils::GetPlayingCard(*_game);
    // The command is already marked destroyed, so one without a target is used up with no effect.
    if (playedCard == nullptr || command->cardPlay()->target == nullptr) continue;
    CardPlay(*playedCard, *command->cardPlay()->target, command->cardPlay()->show);
  }
}

void CardPlaySystem::CardPlay(GameEntity& playedCard, GameEntity& target, bool show) {
  if (&target == &playedCard) {
    Tap(playedCard, show);
  } else {
    Drop(playedCard, target, show);
  }
}

// Works out the next free place on a pile without changing it. An empty pile gives index 0, just
// above the pile's own position; if the top card has index 4, the new one gets 5. Cards on a stack
// are offset by StackOffset for the current orientation, while those on a foundation are only
// raised.
CardPlaySystem::Destination CardPlaySystem::OnTop(GameEntity& pile, bool stack) {
  const glm::vec3 up(0.0F, _gameSettings->Settings()->PutOnTableYThreshold, 0.0F);
  if (!pile.hasLastCard()) return Destination{&pile, 0, pile.position()->Value + up};
  GameEntity* top = ContextsExtensions::GetEntityWithCardKey(*_game, pile.lastCard()->Value);
  const glm::vec3 step = stack ? EcsCardUtils::StackOffset(*_gameSettings->Settings(), horiz(), 1) : up;
  // A top card still gliding to its place (the stick plays onto a card a tap has just sent) is
  // built on where it will rest: laid where it is now, the card would stay beside the pile.
  const glm::vec3 base = top->hasTargetTransform() ? top->startPosition()->Value.Position : top->position()->Value;
  return Destination{&pile, top->orderIndex()->Value + 1, base + step};
}

// Finds a home for a tapped card: foundations first, then stacks, and the first that fits wins. If
// none fits, the card and those it carries are released from the hand and no move is counted.
void CardPlaySystem::Tap(GameEntity& playedCard, bool show) {
  _childCards->GetEntities(_buffer);
  for (GameEntity* child : _buffer) DetachFromParent(*child);
  // The buffer holds the cards that have a parent, meaning a run is being carried. A run cannot go
  // to a foundation, so that search is skipped.
  const bool carrying = !_buffer.empty();
  const Core::Cards::CardKey key = playedCard.cardKey()->Value;
  std::optional<Destination> destination;
  if (!carrying) {
    for (GameEntity* foundation : *_foundations) {
      const bool fits = foundation->hasLastCard() ? EcsCardUtils::CanMoveToFoundation(key, foundation->lastCard()->Value)
                                                  : key.Rank == ECardRank::A;
      if (!fits) continue;
      // Set ahead of Commit, which reads this flag to decide whether isInStack must be cleared.
      playedCard.isInFoundation(true);
      destination = OnTop(*foundation, false);
      break;
    }
  }
  if (!destination) {
    for (GameEntity* stack : *_stacks) {
      const bool fits =
          stack->hasLastCard() ? EcsCardUtils::CanMoveToStack(key, stack->lastCard()->Value) : key.Rank == ECardRank::K;
      if (!fits) continue;
      // The card may come from a foundation, so the old flag is cleared before Commit tests it.
      playedCard.isInFoundation(false);
      playedCard.isInStack(true);
      destination = OnTop(*stack, true);
      break;
    }
  }
  if (!destination) {
    playedCard.isPlaying(false);
    // The loop walks the copied buffer, since RemoveParent takes the child out of the _childCards
    // group.
    for (GameEntity* child : _buffer) {
      child->RemoveParent();
      child->isDragged(false);
      DetachFromParent(*child);
    }
    _buffer.clear();
    return;
  }
  _buffer.clear();
  Commit(playedCard, *destination, show, true);
}

// Sorts the drop by what the target is. A target card stands for its pile, looked up through its
// owner's uid; a foundation or stack entity is the pile itself. Cards of the upper deck accept
// nothing, and a target of no known kind throws.
void CardPlaySystem::Drop(GameEntity& playedCard, GameEntity& target, bool show) {
  if (target.isInStack()) {
    // Released over its own stack, the card has not moved, so it returns without a rule check.
    if (playedCard.owner()->Uid == target.owner()->Uid) {
      Back(playedCard);
      return;
    }
    DropOnStack(playedCard, *ContextsExtensions::GetEntityWithUid(*_game, target.owner()->Uid), show);
  } else if (target.isInFoundation()) {
    DropOnFoundation(playedCard, *ContextsExtensions::GetEntityWithUid(*_game, target.owner()->Uid), show);
  } else if (target.isFoundation()) {
    DropOnFoundation(playedCard, target, show);
  } else if (target.isCardStack()) {
    if (target.hasLastCard() && playedCard.owner()->Uid == target.uid()->Value) {
      Back(playedCard);
      return;
    }
    DropOnStack(playedCard, target, show);
  } else if (target.isInUpperDeck()) {
    Back(playedCard);
  } else {
    throw std::logic_error("Missing layer exception. Check conditions!");
  }
}

// An empty stack takes only a king: a queen dropped there goes back. The flags change only after
// the fit is accepted.
void CardPlaySystem::DropOnStack(GameEntity& playedCard, GameEntity& stack, bool show) {
  const Core::Cards::CardKey key = playedCard.cardKey()->Value;
  const bool fits =
      stack.hasLastCard() ? EcsCardUtils::CanMoveToStack(key, stack.lastCard()->Value) : key.Rank == ECardRank::K;
  if (!fits) {
    Back(playedCard);
    return;
  }
  playedCard.isInStack(true);
  playedCard.isInFoundation(false);
  Commit(playedCard, OnTop(stack, true), show, false);
}

// An empty foundation takes only an ace. Unlike Tap, this passes the game context to the fit check
// as well.
void CardPlaySystem::DropOnFoundation(GameEntity& playedCard, GameEntity& foundation, bool show) {
  const Core::Cards::CardKey key = playedCard.cardKey()->Value;
  const bool fits = foundation.hasLastCard()
                        ? EcsCardUtils::CanMoveToFoundation(key, foundation.lastCard()->Value, *_game)
                        : key.Rank == ECardRank::A;
  if (!fits) {
    Back(playedCard);
    return;
  }
  playedCard.isInFoundation(true);
  Commit(playedCard, OnTop(foundation, false), show, false);
}

// Makes an accepted move final. The steps are ordered: the old pile is settled while the card
// still has its old owner and index, and the new rest position is stored before the movement is
// requested.
void CardPlaySystem::Commit(GameEntity& playedCard, const Destination& destination, bool show, bool lerp) {
  const ::Utils::Uid pile = destination.pile->uid()->Value;
  // Comes before the move counter, so returning to the same pile does not count as a move.
  if (pile == playedCard.owner()->Uid && show) {
    Back(playedCard);
    return;
  }
  // A card from the upper deck leaves no pile to uncover; its deck is asked to renumber instead.
  if (playedCard.isInUpperDeck()) {
    playedCard.isInUpperDeck(false);
    _action->CreateEntity()->isRecalculateOrder(true);
  } else {
    if (playedCard.isInFoundation()) playedCard.isInStack(false);
    // With show false the old pile's last card is not updated and nothing is uncovered or scored
    // here.
    if (show) LeavePile(playedCard);
  }
  _game->ReplaceMoves(::Utils::Count::Add(_game->moves()->Value, 1));
  const Core::Utils::TransformInfo place(destination.place, glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  playedCard.ReplaceOwner(pile);
  playedCard.ReplaceOrderIndex(destination.orderIndex);
  playedCard.ReplaceStartPosition(place);
  playedCard.isPlayed(true);
  destination.pile->ReplaceLastCard(playedCard.cardKey()->Value);
  // Tap passes lerp as true and the two drop methods pass false.
  EcsCardUtils::ProcessOnDraggedCardAction(playedCard, place, *_action, lerp);
  _action->CreateEntity()->isAddOrder(true);
}

// Gives the old pile its new last card. If the card leaving has index 3, the card with index 2 and
// the same owner takes over; if that one was not available, it is turned up and UncoverScore is
// raised. Must run before Commit replaces owner and index.
void CardPlaySystem::LeavePile(GameEntity& playedCard) {
  GameEntity* pile = ContextsExtensions::GetEntityWithUid(*_game, playedCard.owner()->Uid);
  const int order = playedCard.orderIndex()->Value;
  // Index 0 is the bottom card, so the pile is now empty and must lose its last card for OnTop and
  // the fit checks to see it so.
  if (order == 0) {
    if (pile->hasLastCard()) pile->RemoveLastCard();
    return;
  }
  for (GameEntity* card : *_cards) {
    if (card->owner()->Uid != playedCard.owner()->Uid || card->orderIndex()->Value != order - 1) continue;
    pile->ReplaceLastCard(card->cardKey()->Value);
    if (!card->isAvailable()) {
      _action->CreateEntity()->AddCalculateScore(UncoverScore);
      card->isAvailable(true);
      card->isFrontUp(true);
    }
    return;
  }
}

// The shared way out for refused drops: the target is the stored rest position, which Commit alone
// rewrites in this class, and the move counter is not touched.
void CardPlaySystem::Back(GameEntity& playedCard) {
  EcsCardUtils::ProcessOnDraggedCardAction(playedCard, playedCard.startPosition()->Value, *_action, false);
}

}  // namespace Ecs

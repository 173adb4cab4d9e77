/*
 * Carries out undo commands: each is used up, then the cards, the stacks and the foundations are
 * set from lists asked of the save service, in that order. A missing list ends the work for that
 * command. Any hold is ended after the card list is fetched but before the first card changes, so
 * the snapshot's values are written last and win.
 */
#include "rules/undo/UndoStepSystem.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "model/ContextsExtensions.h"
#include "model/generated/ActionMatcher.h"
#include "rules/utils/EcsCardUtils.h"

namespace Ecs {

UndoStepSystem::UndoStepSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                               std::shared_ptr<Shell::ISaverGameService> saverGameService,
                               std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                               std::shared_ptr<Shell::IGameSettingsBase> gameSettings)
    : ReactiveSystem(GetTrigger(*action)),
      _game(std::move(game)),
      _saverGameService(std::move(saverGameService)),
      _playerSettings(std::move(playerSettings)),
      _gameSettings(std::move(gameSettings)) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> UndoStepSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::UndoStep());
}

bool UndoStepSystem::Filter(ActionEntity* entity) { return entity->isUndoStep() && !entity->isDestroyed(); }

void UndoStepSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    // Marked before the history is looked at, so a command that finds nothing to undo is used up
    // too; Filter turns marked commands away.
    command->isDestroyed(true);
    const Shell::CardSaveValuesList cards = _saverGameService->GetTopCards();
    if (!cards) continue;
    // A card held over the undo would be played from the place the undo took it from.
    Utils::EcsCardUtils::EndHold(*_game, *_gameSettings->Settings(),
                                 Shell::IsLandscape(_playerSettings->Settings()->OrientationType));
    for (const Shell::CardSaveValues& values : *cards) {
      // Every card of a snapshot lives as long as the snapshot is in the history; one that does not
      // is left alone.
      if (GameEntity* card = ContextsExtensions::GetEntityWithCardKey(*_game, values.CardKey)) SetCardValues(values, *card);
    }
    // A null stack list also skips the foundations, while an empty one counts as present.
    if (!RestorePiles(_saverGameService->GetTopStacks())) continue;
    RestorePiles(_saverGameService->GetTopFounds());
  }
}

bool UndoStepSystem::RestorePiles(const Shell::LastCardValueList& piles) {
  if (!piles) return false;
  for (const Shell::LastCardValue& values : *piles) {
    Engine::Core::Log::Message(values.uid.ToString());
    if (GameEntity* pile = ContextsExtensions::GetEntityWithUid(*_game, values.uid)) SetLastCardValues(values, *pile);
  }
  return true;
}

void UndoStepSystem::SetCardValues(const Shell::CardSaveValues& values, GameEntity& card) {
  card.ReplaceOwner(values.Owner);
  glm::vec3 position = values.Position;
  const std::shared_ptr<Shell::PlayerSettings> settings = _playerSettings->Settings();
  // A mismatch flips one axis: (3, 0, 2) becomes (-3, 0, 2) in landscape and (3, 0, -2) in
  // portrait.
  if (values.leftHand != settings->LeftHandMode) {
    if (Shell::IsLandscape(settings->OrientationType)) {
      position.x = -position.x;
    } else {
      position.z = -position.z;
    }
  }
  // glm takes w first, so this is the identity rotation. The place becomes both the glide target
  // and the resting place that later snapshots record.
  const Core::Utils::TransformInfo place(position, glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  card.ReplaceTargetTransform(place);
  card.ReplaceStartPosition(place);
  card.isAvailable(values.IsAvailable);
  card.isFrontUp(values.IsFrontUp);
  card.isInUpperDeck(values.IsInUpperDeck);
  card.ReplaceOrderIndex(values.OrderIndex);
  // Has to follow the owner and the upper deck flag, since it reads both to choose the pile flag.
  Utils::EcsCardUtils::SetOwnerFlag(card, *_game, card.owner()->Uid);
}

void UndoStepSystem::SetLastCardValues(const Shell::LastCardValue& values, GameEntity& lastCardHas) {
  if (values.hasLastCard) {
    lastCardHas.ReplaceLastCard(values.lastCard);
  } else if (lastCardHas.hasLastCard()) {
    lastCardHas.RemoveLastCard();
  }
}

}  // namespace Ecs

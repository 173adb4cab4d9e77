/*
 * Turns each AddOrder command into a delayed snapshot of the table. Execute consumes the command
 * and starts a frame timer; when it fires, the callback settles waiting riders and then passes the
 * cards, stacks and foundations to AddToOrder with the saver service.
 */
#include "rules/undo/CardMoveSaveSystem.h"

#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/EcsCardUtils.h"

namespace Ecs {

CardMoveSaveSystem::CardMoveSaveSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                                       std::shared_ptr<Shell::ISaverGameService> saverGameService,
                                       std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                                       std::shared_ptr<Shell::IGameSettingsBase> gameSettings)
    : ReactiveSystem(GetTrigger(*action)),
      _game(std::move(game)),
      _saverGameService(std::move(saverGameService)),
      _playerSettings(std::move(playerSettings)),
      _gameSettings(std::move(gameSettings)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))),
      _stacks(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}))),
      _foundations(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}))) {}

// Waiting callbacks capture this, so they are stopped before the members they use are gone.
CardMoveSaveSystem::~CardMoveSaveSystem() { _disposable.DisposeAll(); }

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> CardMoveSaveSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::AddOrder());
}

bool CardMoveSaveSystem::Filter(ActionEntity* entity) { return entity->isAddOrder() && !entity->isDestroyed(); }

void CardMoveSaveSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    // Once marked, the command fails Filter, so it can't start a second snapshot.
    command->isDestroyed(true);
    // Each command gets its own timer. Settings and groups are read when it fires, so the snapshot
    // reflects the table and hand mode of that frame.
    _disposable.AfterFrames(SnapshotDelayFrames, [this] {
      // Riders go down first, so that the recorded order already includes the result.
      Utils::EcsCardUtils::SetWaitingRidersDown(*_game, *_gameSettings->Settings(),
                                                Shell::IsLandscape(_playerSettings->Settings()->OrientationType));
      Utils::EcsCardUtils::AddToOrder(*_game, *_cards, *_stacks, *_foundations, *_saverGameService,
                                      _playerSettings->Settings()->LeftHandMode);
    });
  }
}

}  // namespace Ecs

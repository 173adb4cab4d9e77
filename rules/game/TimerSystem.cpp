#include "rules/game/TimerSystem.h"

#include <cmath>

namespace Ecs {

TimerSystem::TimerSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ITimeProvider> timeProvider,
                         std::shared_ptr<ActionContext> action, std::shared_ptr<Shell::ISaverGameService> saveGame)
    : _game(std::move(game)),
      _timeProvider(std::move(timeProvider)),
      _action(std::move(action)),
      _saveGame(std::move(saveGame)) {}

void TimerSystem::Initialize() {
  // The stored time belongs to the stored table: without one a new deal starts the clock at 0.
  const std::shared_ptr<Shell::MovesAndTime> saved = _saveGame->MovesAndTime();
  const bool restored = saved && saved->Timer && _saveGame->GameSaveState();
  _timer = restored ? static_cast<float>(saved->Timer->Seconds + saved->Timer->Minutes * 60) : 0.0F;
}

bool TimerSystem::pause() const {
  const EGameStage stage = _game->gameStage()->Value;
  return stage != EGameStage::Trick && stage != EGameStage::AutoCollecting;
}

void TimerSystem::Execute() {
  for (ActionEntity* entity : _action->GetEntities()) {
    if (entity->isRestartRound()) _timer = 0.0F;
  }
  if (_game->gameStageEntity() == nullptr || pause()) return;
  _timer += _timeProvider->DeltaTime();
  _game->ReplaceTimer(std::make_shared<::Utils::Timer>(static_cast<std::int32_t>(std::floor(_timer / 60.0F)),
                                                       static_cast<std::int32_t>(std::fmod(_timer, 60.0F))));
}

}  // namespace Ecs

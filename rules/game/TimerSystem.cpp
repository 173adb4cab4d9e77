/*
 * Keeps the play time as a float and publishes it as a new Timer of whole minutes and seconds on
 * each frame of play. Execute takes resets and outside clocks first, even while the count stands
 * still. Only then does it check the stage and add the frame's time.
 */
#include "rules/game/TimerSystem.h"

#include <algorithm>
#include <cmath>

namespace Ecs {

TimerSystem::TimerSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ITimeProvider> timeProvider,
                         std::shared_ptr<ActionContext> action, std::shared_ptr<Shell::ISaverGameService> saveGame)
    : _game(std::move(game)),
      _timeProvider(std::move(timeProvider)),
      _action(std::move(action)),
      _saveGame(std::move(saveGame)) {}

void TimerSystem::Initialize() { _timer = 0.0F; }

// Reads the stage without a null check, so a game stage must exist; Execute tests for it first.
bool TimerSystem::pause() const {
  const EGameStage stage = _game->gameStage()->Value;
  return stage != EGameStage::Trick && stage != EGameStage::AutoCollecting;
}

void TimerSystem::Execute() {
  for (ActionEntity* entity : _action->GetEntities()) {
    if (entity->isRestartRound()) _timer = 0.0F;
  }
  // A clock set by another system is taken up: the saved time of a restored table, a restart's 0.
  if (GameEntity* clock = _game->timerEntity(); clock != nullptr && clock->timer()->Value != _written) {
    // Our own Timer must not be read back here: it holds whole seconds, so the fraction gathered
    // between frames would be lost each time. The test compares pointers, so an outside Timer with
    // an equal time is still taken up. A negative time counts as 0.
    _timer = static_cast<float>(std::max(0, clock->timer()->Value->ToInt()));
  }
  if (_game->gameStageEntity() == nullptr || pause()) return;
  _timer += _timeProvider->DeltaTime();
  // At 125.7 seconds this gives 2 minutes and 5 seconds; the 0.7 stays in _timer.
  _written = std::make_shared<::Utils::Timer>(static_cast<std::int32_t>(std::floor(_timer / 60.0F)),
                                              static_cast<std::int32_t>(std::fmod(_timer, 60.0F)));
  _game->ReplaceTimer(_written);
}

}  // namespace Ecs

#pragma once

#include <memory>
#include <optional>

#include "engine/di/SignalBus.h"
#include "engine/ecs/Event.h"
#include "engine/rx/Disposable.h"
#include "model/EGameStage.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"

namespace Ui::Windows::Dialogs {

// The pause of the windows that stop the game while they show. Pausing writes Pause into the
// game stage in place (no stage event follows; the rules read the value each frame) and
// remembers the stage it paused. Resuming writes Trick, except that an auto-collect offer
// paused before the player took it is offered again: Trick would leave its button dead until
// another card reached a foundation. A stage the rules set meanwhile is never replaced by the
// remembered one.
class GamePause {
 public:
  GamePause(std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action,
            std::shared_ptr<Engine::Di::SignalBus> signalBus);
  ~GamePause();
  GamePause(const GamePause&) = delete;
  GamePause& operator=(const GamePause&) = delete;

  // Does nothing before the game-stage entity exists.
  void Pause();
  void Resume();

 private:
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<ActionContext> _action;
  std::optional<EGameStage> _pausedStage;
  // Whether the auto-collect offer now on screen was taken.
  bool _offerTaken = false;
  Engine::Ecs::SubscriptionId _commandSubscription = 0;
  Engine::Rx::DisposablePtr _offerSubscription;
};

}  // namespace Ui::Windows::Dialogs

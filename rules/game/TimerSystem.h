#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "engine/ecs/ISystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/ITimeProvider.h"
#include "shell/save/ISaverGameService.h"

namespace Ecs {

// The game clock: counts the seconds of play (Trick and AutoCollecting) into the score entity's
// Timer. A Timer that another system writes there is taken up as the count: the saved time the
// card set-up restores with a saved table (and only with one it restores), a restart's 0. Any
// RestartRound sets the count back to 0.
class TimerSystem final : public Engine::Ecs::IInitializeSystem, public Engine::Ecs::IExecuteSystem {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 500,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IInitializeSystem, Engine::Ecs::IExecuteSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<GameContext>, std::shared_ptr<ITimeProvider>,
                                    std::shared_ptr<ActionContext>, std::shared_ptr<Shell::ISaverGameService>>;

  TimerSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ITimeProvider> timeProvider,
              std::shared_ptr<ActionContext> action, std::shared_ptr<Shell::ISaverGameService> saveGame);

  void Initialize() override;
  void Execute() override;
  [[nodiscard]] bool pause() const;

 private:
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<ITimeProvider> _timeProvider;
  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<Shell::ISaverGameService> _saveGame;
  float _timer = 0.0F;
  // The Timer this system wrote last; any other one in the component was set by someone else.
  std::shared_ptr<::Utils::Timer> _written;
};

}  // namespace Ecs

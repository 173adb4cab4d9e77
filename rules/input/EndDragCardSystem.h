#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/OneShotTimers.h"
#include "shell/data/IGameSettingsBase.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs {

// Sets the carried cards down one frame after their lead card was put down: back in place when the
// lead card went back, laid on it in its new pile when it moved. Each command keeps its own timer,
// so two ends of a drag in one frame both settle, each with its own lead's riders.
class EndDragCardSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Low, 350,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<GameContext>, std::shared_ptr<ActionContext>,
                                    std::shared_ptr<Shell::IGameSettingsBase>, std::shared_ptr<Shell::IPlayerSettingsService>>;

  EndDragCardSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action,
                    std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                    std::shared_ptr<Shell::IPlayerSettingsService> playerSettings);
  ~EndDragCardSystem() override;
  using ReactiveSystem::Execute;

  void CardParentOff(ActionEntity& action);

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;
  [[nodiscard]] bool horiz() const;

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<Shell::IGameSettingsBase> _gameSettings;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  // The timers still waiting, disposed with the system so that none outlives it.
  OneShotTimers _disposable;
};

}  // namespace Ecs

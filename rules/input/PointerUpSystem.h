#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "model/generated/InputContext.h"
#include "rules/installer/InstallAttribute.h"
#include "shell/data/IGameSettingsBase.h"

namespace Ecs {

// A touch coming up: over a card, a foundation or a stack the card in hand is played there (one
// CardPlay per entity of the view under it); over anything else it jumps back to where it rests.
// Over nothing at all it stays in hand.
class PointerUpSystem final : public Engine::Ecs::ReactiveSystem<InputEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 242,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<InputContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<ActionContext>, std::shared_ptr<Shell::IGameSettingsBase>>;

  PointerUpSystem(std::shared_ptr<InputContext> input, std::shared_ptr<GameContext> game,
                  std::shared_ptr<ActionContext> action, std::shared_ptr<Shell::IGameSettingsBase> gameSettings);
  using ReactiveSystem::Execute;

 private:
  static std::unique_ptr<Engine::Ecs::Collector<InputEntity>> GetTrigger(InputContext& context);
  bool Filter(InputEntity* entity) override;
  void Execute(std::vector<InputEntity*>& entities) override;

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<ActionContext> _action;
};

}  // namespace Ecs

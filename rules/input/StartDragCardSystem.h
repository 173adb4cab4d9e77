/*
 * Declares a reactive system that watches the action context for its trigger and reads the game
 * context for the current stage.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"

namespace Ecs {

// Consumes StartDragCard during play; a pick-up is the pointer-down system's, so nothing follows.
class StartDragCardSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity> {
 public:
  // Order 100 in the Normal group puts it ahead of PointerUpSystem, which has 242.
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 100,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>>;

  StartDragCardSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game);
  using ReactiveSystem::Execute;

 private:
  // Static because the constructor calls it to build the base, before the members exist.
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;

  // Kept for the stage check in Filter; Execute does not use it.
  std::shared_ptr<GameContext> _game;
};

}  // namespace Ecs

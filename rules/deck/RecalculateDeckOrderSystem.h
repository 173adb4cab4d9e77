#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"

namespace Ecs {

// Closes the gap a card leaves when it is played from the upper deck: every upper-deck card moves
// one place up, and the upper deck is laid out again.
class RecalculateDeckOrderSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 250,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>>;

  RecalculateDeckOrderSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game);
  using ReactiveSystem::Execute;

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  Engine::Ecs::Group<GameEntity>* _cards;
};

}  // namespace Ecs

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

// Turns the upper deck back into the deck: every upper-deck card goes face down to the deck's place.
// Their order indexes stay; the next draw sets the one of the card it takes.
class BackToDeckSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 281,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>>;

  BackToDeckSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game);
  using ReactiveSystem::Execute;

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  Engine::Ecs::Group<GameEntity>* _cards;
  Engine::Ecs::Group<GameEntity>* _deck;
  std::vector<GameEntity*> _buffer;
};

}  // namespace Ecs

#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/GameContext.h"
#include "presentation/types/ILinkable.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/setup/ISpawnService.h"

namespace Ecs {

// Gives every entity marked Instantiate its scene object, links the object's view to it and keeps
// the view's engine instance id on it, by which touches find their entities. The flag stays set.
class InstantiateSystem final : public Engine::Ecs::ReactiveSystem<GameEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 25,
                                                                 Installer::EFeatures::Initialization};
  using Spawner = ISpawnService<GameEntity, Views::Linkable::ILinkable>;
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<GameContext>, std::shared_ptr<Spawner>>;

  InstantiateSystem(std::shared_ptr<GameContext> game, std::shared_ptr<Spawner> spawnService);
  using ReactiveSystem::Execute;

 private:
  static std::unique_ptr<Engine::Ecs::Collector<GameEntity>> GetTrigger(GameContext& context);
  bool Filter(GameEntity* entity) override;
  void Execute(std::vector<GameEntity*>& entities) override;

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Spawner> _spawnService;
};

}  // namespace Ecs

#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/di/Contracts.h"
#include "engine/di/DiContainer.h"
#include "model/generated/GameEntity.h"
#include "presentation/types/ILinkable.h"
#include "rules/setup/ISpawnService.h"
#include "shell/data/IPrefabsBase.h"

namespace Ecs {

// Makes an entity's scene object from the object template its Prefab names, at the origin with no
// rotation and no parent, through the scene's container: the views' collaborators are injected
// before they wake and before they are linked.
class SpawnService final : public ISpawnService<GameEntity, Views::Linkable::ILinkable> {
 public:
  using Contracts = Engine::Di::Contracts<ISpawnService<GameEntity, Views::Linkable::ILinkable>>;
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Core::Engine>, std::shared_ptr<Shell::IPrefabsBase>,
                                    std::shared_ptr<Engine::Di::DiContainer>>;

  SpawnService(std::shared_ptr<Engine::Core::Engine> engine, std::shared_ptr<Shell::IPrefabsBase> prefabsBase,
               std::shared_ptr<Engine::Di::DiContainer> container)
      : _engine(std::move(engine)), _prefabsBase(std::move(prefabsBase)), _container(std::move(container)) {}

  // Throws "[SpawnService] Can't instantiate entity with uid: <entity>" for an entity without Prefab.
  Views::Linkable::ILinkable* Spawn(GameEntity& entity) override;

 private:
  std::shared_ptr<Engine::Core::Engine> _engine;
  std::shared_ptr<Shell::IPrefabsBase> _prefabsBase;
  std::shared_ptr<Engine::Di::DiContainer> _container;
};

}  // namespace Ecs

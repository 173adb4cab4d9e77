#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/di/Contracts.h"
#include "model/generated/GameEntity.h"
#include "presentation/types/ILinkable.h"
#include "rules/setup/ISpawnService.h"
#include "shell/data/IPrefabsBase.h"

namespace Ecs {

// Makes an entity's scene object from the object template its Prefab names, at the origin with no
// rotation and no parent.
class SpawnService final : public ISpawnService<GameEntity, Views::Linkable::ILinkable> {
 public:
  using Contracts = Engine::Di::Contracts<ISpawnService<GameEntity, Views::Linkable::ILinkable>>;
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Core::Engine>, std::shared_ptr<Shell::IPrefabsBase>>;

  SpawnService(std::shared_ptr<Engine::Core::Engine> engine, std::shared_ptr<Shell::IPrefabsBase> prefabsBase)
      : _engine(std::move(engine)), _prefabsBase(std::move(prefabsBase)) {}

  // Throws "[SpawnService] Can't instantiate entity with uid: <entity>" for an entity without Prefab.
  Views::Linkable::ILinkable* Spawn(GameEntity& entity) override;

 private:
  std::shared_ptr<Engine::Core::Engine> _engine;
  std::shared_ptr<Shell::IPrefabsBase> _prefabsBase;
};

}  // namespace Ecs

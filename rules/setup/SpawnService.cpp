/*
 * Resolves the entity's Prefab value to a template name, instantiates that template through the
 * container and returns the view found on the new object.
 */
#include "rules/setup/SpawnService.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "shell/InstantiateInjected.h"

namespace Ecs {

Views::Linkable::ILinkable* SpawnService::Spawn(GameEntity& entity) {
  // Checked first, so a failing entity leaves no object behind.
  if (!entity.hasPrefab()) {
    throw std::runtime_error("[SpawnService] Can't instantiate entity with uid: " + entity.ToString());
  }
  const std::string& templateName = _prefabsBase->Get(entity.prefab()->Value);
  Engine::Core::SceneObject& object = ContainerUtil::InstantiateInjected(*_engine, *_container, templateName);
  return object.GetComponent<Views::Linkable::ILinkable>();
}

}  // namespace Ecs

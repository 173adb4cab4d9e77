/*
 * Turns each newly flagged entity into one with a scene object: the spawner builds it, then view
 * and entity are made to know each other.
 */
#include "rules/setup/InstantiateSystem.h"

#include "model/generated/GameMatcher.h"

namespace Ecs {

InstantiateSystem::InstantiateSystem(std::shared_ptr<GameContext> game, std::shared_ptr<Spawner> spawnService)
    : ReactiveSystem(GetTrigger(*game)), _game(std::move(game)), _spawnService(std::move(spawnService)) {}

std::unique_ptr<Engine::Ecs::Collector<GameEntity>> InstantiateSystem::GetTrigger(GameContext& context) {
  return context.CreateCollector(GameMatcher::Instantiate());
}

// Tested again at run time, since an entity may have lost the flag or been marked Destroyed after
// it was collected.
bool InstantiateSystem::Filter(GameEntity* entity) { return entity->isInstantiate() && !entity->isDestroyed(); }

void InstantiateSystem::Execute(std::vector<GameEntity*>& entities) {
  for (GameEntity* entity : entities) {
    Views::Linkable::ILinkable* view = _spawnService->Spawn(*entity);
    // Without a view, the entity gets neither a Link nor an engine instance id.
    if (view == nullptr) continue;
    view->Link(*entity, _game->contextInfo());
    entity->ReplaceLink(view);
    entity->ReplaceEngineInstanceId(view->EngineInstanceId());
  }
}

}  // namespace Ecs

/*
 * Holds the reaction shared by the pile builders: this base picks the table entities and hands
 * each to the subclass's Build with its layout.
 */
#include "rules/setup/PileInitSystem.h"

#include "model/generated/GameMatcher.h"

namespace Ecs {

PileInitSystem::PileInitSystem(std::shared_ptr<GameContext> game)
    : ReactiveSystem(GetTrigger(*game)), _game(std::move(game)) {}

std::unique_ptr<Engine::Ecs::Collector<GameEntity>> PileInitSystem::GetTrigger(GameContext& context) {
  return context.CreateCollector(GameMatcher::TableSettings());
}

// The settings may be gone by the time the batch runs, so hasTableSettings guards the dereference
// in Execute.
bool PileInitSystem::Filter(GameEntity* entity) {
  return entity->isInstantiate() && entity->hasTableSettings() && !entity->isDestroyed();
}

void PileInitSystem::Execute(std::vector<GameEntity*>& entities) {
  for (GameEntity* table : entities) {
    // A copy: building piles may add entities, never change the layout's lists.
    const Core::Models::TableSettings layout = table->tableSettings()->Value;
    Build(*table, layout);
  }
}

}  // namespace Ecs

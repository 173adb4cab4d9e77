/*
 * Clears StartDragCard commands out of the action context while the game is in the Trick stage, by
 * marking them destroyed.
 */
#include "rules/input/StartDragCardSystem.h"

#include "model/generated/ActionMatcher.h"

namespace Ecs {

StartDragCardSystem::StartDragCardSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game)
    : ReactiveSystem(GetTrigger(*action)), _game(std::move(game)) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> StartDragCardSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::StartDragCard());
}

bool StartDragCardSystem::Filter(ActionEntity* entity) {
  // The stage entity is tested before gameStage() is read, so a command raised before a stage
  // exists is filtered out, not consumed.
  return _game->gameStageEntity() != nullptr && _game->gameStage()->Value == EGameStage::Trick &&
         entity->hasStartDragCard() && !entity->isDestroyed();
}

void StartDragCardSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) command->isDestroyed(true);
}

}  // namespace Ecs

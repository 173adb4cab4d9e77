/*
 * Adds the amounts carried by CalculateScore commands to the game's score, which must already
 * exist when a command arrives.
 */
#include "rules/move/ScoreCalculateSystem.h"

#include "model/generated/ActionMatcher.h"

namespace Ecs {

ScoreCalculateSystem::ScoreCalculateSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game)
    : ReactiveSystem(GetTrigger(*action)), _action(std::move(action)), _game(std::move(game)) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> ScoreCalculateSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::CalculateScore());
}

bool ScoreCalculateSystem::Filter(ActionEntity* entity) { return entity->hasCalculateScore() && !entity->isDestroyed(); }

void ScoreCalculateSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    // The score is read afresh for each command, so several in one batch add up: from 100, amounts
    // of 10 and 5 give 110, then 115.
    _game->ReplaceScore(_game->score()->Value + command->calculateScore()->Value);
  }
}

}  // namespace Ecs

/*
 * Answers questions about recorded tricks by scanning a group of the Game context on each call,
 * keeping no state of its own.
 */
#include "rules/spades/EcsTricksUtils.h"

#include "model/generated/GameMatcher.h"

namespace Ecs::Utils {
namespace {

// Entities already marked Destroyed are left out, so neither lookup sees them.
Engine::Ecs::Group<GameEntity>& TrickResults(GameContext& context) {
  return context.GetGroup(GameMatcher::AllOf({GameMatcher::TrickResult()}).NoneOf({GameMatcher::Destroyed()}));
}

}  // namespace

GameEntity* EcsTricksUtils::GetLastTrickResult(GameContext& context) {
  GameEntity* last = nullptr;
  // Walks the whole group to reach its end; an empty group leaves null.
  for (GameEntity* entity : TrickResults(context)) last = entity;
  return last;
}

int EcsTricksUtils::GetTrickCountInRound(GameContext& context, std::int32_t roundNumber) {
  int count = 0;
  for (GameEntity* entity : TrickResults(context)) {
    if (entity->trickResult()->RoundNumber == roundNumber) ++count;
  }
  return count;
}

}  // namespace Ecs::Utils

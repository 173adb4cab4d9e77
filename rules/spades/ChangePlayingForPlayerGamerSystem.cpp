/*
 * Passes the Playing flag of the player's own gamer on to the touch surface.
 */
#include "rules/spades/ChangePlayingForPlayerGamerSystem.h"

#include "model/generated/GameMatcher.h"

namespace Ecs {

ChangePlayingForPlayerGamerSystem::ChangePlayingForPlayerGamerSystem(
    std::shared_ptr<GameContext> game, std::shared_ptr<Ui::Windows::ITouchpadViewController> touchpadViewController)
    : ReactiveSystem(GetTrigger(*game)), _game(std::move(game)), _touchpadViewController(std::move(touchpadViewController)) {}

std::unique_ptr<Engine::Ecs::Collector<GameEntity>> ChangePlayingForPlayerGamerSystem::GetTrigger(GameContext& context) {
  return context.CreateCollector(GameMatcher::Playing());
}

// Both marks are required, so the turn of another gamer does not switch the player's touch
// surface.
bool ChangePlayingForPlayerGamerSystem::Filter(GameEntity* entity) {
  return entity->isGamer() && entity->isPlayer() && !entity->isDestroyed();
}

void ChangePlayingForPlayerGamerSystem::Execute(std::vector<GameEntity*>& entities) {
  // The flag is read when the batch runs, so the current state counts; with several entities the
  // last one decides.
  for (GameEntity* entity : entities) _touchpadViewController->SetActive(entity->isPlaying());
}

}  // namespace Ecs

/*
 * Turns drag input into a new target for the card in hand. Each request is used up by Execute, and
 * ProcessAction casts a ray from its screen point and aims the Playing cards at the spot it hits.
 * The system only sets the target and the Dragged mark; it does not write the card's position
 * itself.
 */
#include "rules/input/DragSystem.h"

#include "model/generated/GameMatcher.h"
#include "model/generated/InputMatcher.h"
#include "rules/utils/GameExtensions.h"

namespace Ecs {

DragSystem::DragSystem(std::shared_ptr<InputContext> input, std::shared_ptr<GameContext> game)
    : ReactiveSystem(GetTrigger(*input)),
      _game(std::move(game)),
      _playingCards(&_game->GetGroup(
          GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::Playing()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<InputEntity>> DragSystem::GetTrigger(InputContext& context) {
  return context.CreateCollector(InputMatcher::Drag());
}

bool DragSystem::Filter(InputEntity* entity) {
  return _game->cameraEntity() != nullptr && entity->hasDrag() && !entity->isDestroyed();
}

void DragSystem::Execute(std::vector<InputEntity*>& entities) {
  for (InputEntity* entity : entities) {
    // Marked before the work, so a drag that hits nothing or finds no card in hand is used up as
    // well.
    entity->isDestroyed(true);
    const glm::vec2 position = entity->drag()->Position;
    ProcessAction(glm::vec3(position.x, position.y, 0.0F));
  }
}

void DragSystem::ProcessAction(const glm::vec3& actionPos) {
  const auto hit = Utils::GameExtensions::CastRay(*_game, glm::vec2(actionPos.x, actionPos.y));
  if (!hit || _playingCards->count() == 0) return;
  _playingCards->GetEntities(_buffer);
  for (GameEntity* card : _buffer) {
    card->isDragged(true);
    // The lift is added to y alone: a hit at height 0.5 gives a target at 10.5, with x and z
    // unchanged. The card keeps its present rotation.
    const glm::vec3 lifted(hit->point.x, hit->point.y + LiftHeight, hit->point.z);
    card->ReplaceTargetTransform(Core::Utils::TransformInfo(lifted, card->rotation()->Value));
  }
  _buffer.clear();
}

}  // namespace Ecs

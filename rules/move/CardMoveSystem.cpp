#include "rules/move/CardMoveSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "model/generated/GameMatcher.h"

namespace Ecs {

CardMoveSystem::CardMoveSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ITimeProvider> timeProvider)
    : _game(std::move(game)),
      _timeProvider(std::move(timeProvider)),
      _movingCards(&_game->GetGroup(
          GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::TargetTransform()}).NoneOf({GameMatcher::Destroyed()}))) {}

void CardMoveSystem::Execute() {
  // A copy: arriving cards leave the group during the walk.
  _movingCards->GetEntities(_buffer);
  const float t = std::clamp(_timeProvider->DeltaTime() * SmoothLerp, 0.0F, 1.0F);
  for (GameEntity* card : _buffer) {
    const Core::Utils::TransformInfo target = card->targetTransform()->Value;
    const glm::vec3 position = glm::mix(card->position()->Value, target.Position, t);
    card->ReplacePosition(position);
    // Normalised linear blend, taking the shorter way round as a rotation blend should.
    glm::quat from = card->rotation()->Value;
    if (glm::dot(from, target.Rotation) < 0.0F) from = -from;
    card->ReplaceRotation(glm::normalize(glm::lerp(from, target.Rotation, t)));
    if (glm::distance(position, target.Position) < 0.01F) card->RemoveTargetTransform();
  }
  _buffer.clear();
}

}  // namespace Ecs

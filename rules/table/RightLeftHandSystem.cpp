#include "rules/table/RightLeftHandSystem.h"

#include "engine/core/Transform.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/EcsCardUtils.h"

namespace Ecs {

RightLeftHandSystem::RightLeftHandSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                                         std::shared_ptr<Shell::IPlayerSettingsService> playerSettings)
    : ReactiveSystem(GetTrigger(*action)),
      _game(std::move(game)),
      _playerSettings(std::move(playerSettings)),
      _positions(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Position()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> RightLeftHandSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::LeftHand());
}

bool RightLeftHandSystem::Filter(ActionEntity* entity) { return entity->hasLeftHand() && !entity->isDestroyed(); }

bool RightLeftHandSystem::horiz() const { return Shell::IsLandscape(_playerSettings->Settings()->OrientationType); }

void RightLeftHandSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    const bool landscape = horiz();
    // Replacing Position changes no membership of the group, so it can be walked in place.
    for (GameEntity* entity : *_positions) {
      const glm::vec3 mirrored = Utils::EcsCardUtils::LeftHandMirror(entity->position()->Value, landscape);
      entity->ReplacePosition(mirrored);
      if (entity->hasStartPosition()) {
        // The start position becomes the mirror of where the entity is now, at the rotation its
        // scene object shows; for a card at rest that is the mirror of its old start position. A
        // card held, carried or gliding rests where it did, mirrored, not where it is now.
        const glm::quat rotation = entity->hasTransform() && entity->transform()->Value != nullptr
                                       ? entity->transform()->Value->rotation()
                                       : entity->startPosition()->Value.Rotation;
        const bool onItsWay = entity->isPlaying() || entity->isDragged() || entity->hasParent() ||
                              entity->hasTargetTransform();
        const glm::vec3 rest =
            onItsWay ? Utils::EcsCardUtils::LeftHandMirror(entity->startPosition()->Value.Position, landscape) : mirrored;
        entity->ReplaceStartPosition(Core::Utils::TransformInfo(rest, rotation));
      }
      // A glide goes on to the mirror of where it was going.
      if (entity->hasTargetTransform()) {
        const Core::Utils::TransformInfo target = entity->targetTransform()->Value;
        entity->ReplaceTargetTransform(
            Core::Utils::TransformInfo(Utils::EcsCardUtils::LeftHandMirror(target.Position, landscape), target.Rotation));
      }
    }
    if (GameEntity* upperDeck = _game->upperDeckEntity()) _game->ReplaceUpperDeck(MoveUpperDeckPoints(*upperDeck));
  }
}

std::shared_ptr<Core::Models::TransformList> RightLeftHandSystem::MoveUpperDeckPoints(GameEntity& upperDeck) const {
  const bool landscape = horiz();
  auto points = std::make_shared<Core::Models::TransformList>();
  for (const Core::Utils::TransformInfo& point : *upperDeck.upperDeck()->points) {
    points->emplace_back(Utils::EcsCardUtils::LeftHandMirror(point.Position, landscape), point.Rotation);
  }
  return points;
}

}  // namespace Ecs

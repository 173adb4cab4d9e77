#include "presentation/views/ObjectView.h"

#include "engine/core/Transform.h"

namespace Ecs::Views {

void ObjectView::Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) {
  LinkableView::Link(entity, context);
  auto& game = static_cast<GameEntity&>(entity);
  Join(game, &GameEntity::AddPositionListener, &GameEntity::RemovePositionListener,
       static_cast<IPositionListener*>(this));
  // Replaced rather than added, so that an entity instantiated again takes its new view.
  game.ReplaceTransform(&transform());
  if (game.hasPosition()) OnPosition(&game, game.position()->Value);
  if (game.hasRotation()) OnRotation(&game, game.rotation()->Value);
}

void ObjectView::OnPosition(GameEntity* /*entity*/, const glm::vec3& value) { transform().position(value); }

void ObjectView::OnRotation(GameEntity* /*entity*/, const glm::quat& value) { transform().rotation(value); }

}  // namespace Ecs::Views

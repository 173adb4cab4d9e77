#include "tests/support/rules/TestViews.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "model/generated/GameEntity.h"

namespace RulesSupport {

void TestObjectView::Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& /*context*/) {
  ++links;
  auto& game = static_cast<GameEntity&>(entity);
  game.ReplaceTransform(&transform());
  if (game.hasPosition()) transform().position(game.position()->Value);
  if (game.hasRotation()) transform().rotation(game.rotation()->Value);
}

void TestTableView::Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) {
  TestObjectView::Link(entity, context);
  // Each link gets lists of its own, as the view builds them anew from its anchors.
  Core::Models::TableSettings layout = _layout;
  layout.CardPlaces = std::make_shared<Core::Models::TransformList>(*_layout.CardPlaces);
  layout.Foundations = std::make_shared<Core::Models::TransformList>(*_layout.Foundations);
  layout.FromDeckPlaces = std::make_shared<Core::Models::TransformList>(*_layout.FromDeckPlaces);
  static_cast<GameEntity&>(entity).ReplaceTableSettings(layout);
}

}  // namespace RulesSupport

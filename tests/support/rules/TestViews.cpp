/*
 * Views that keep a scene object in step with its entity by jumping, with no animation between
 * positions. Link remembers the entity, gives it the object's transform and listens for its
 * destruction, which takes the object along; LateUpdate then copies later position changes. The
 * card and table views call the base Link first and add a collider switch and the table's
 * settings.
 */
#include "tests/support/rules/TestViews.h"

#include "engine/core/BoxCollider.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Engine.h"
#include "model/Contexts.h"
#include "model/generated/GameEntity.h"
#include "rules/utils/EcsCardUtils.h"

namespace RulesSupport {

void TestObjectView::Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& /*context*/) {
  ++links;
  _entity = &entity;
  // Linking again keeps the one subscription; the handler compares with _entity, so it follows
  // whichever entity was linked last.
  if (_subscription == 0) {
    _subscription = Contexts::sharedInstance().game().OnEntityWillBeDestroyed.Subscribe(
        [this](auto&, GameEntity* destroyed) {
          if (destroyed != _entity) return;
          // Cleared before the object is destroyed, so a LateUpdate that still comes finds no
          // entity and returns.
          _entity = nullptr;
          engine().Destroy(sceneObject());
        });
  }
  auto& game = static_cast<GameEntity&>(entity);
  game.ReplaceTransform(&transform());
  if (game.hasPosition()) {
    transform().position(game.position()->Value);
    _shown = game.position()->Value;
  }
  if (game.hasRotation()) transform().rotation(game.rotation()->Value);
}

void TestObjectView::OnDestroy() {
  if (_subscription != 0) Contexts::sharedInstance().game().OnEntityWillBeDestroyed.Unsubscribe(_subscription);
  _subscription = 0;
}

void TestObjectView::LateUpdate() {
  if (_entity == nullptr) return;
  auto& game = static_cast<GameEntity&>(*_entity);
  // Writes the transform only when the entity's position differs from the last one shown. Rotation
  // is copied at Link alone.
  if (game.hasPosition() && (!_shown || *_shown != game.position()->Value)) {
    transform().position(game.position()->Value);
    _shown = game.position()->Value;
  }
  // With no animation to wait for, the flag is cleared at the first late update that sees it.
  if (game.isPlayed()) game.isPlayed(false);
}

void TestCardView::Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) {
  TestObjectView::Link(entity, context);
  FollowTouchable();
}

void TestCardView::LateUpdate() {
  TestObjectView::LateUpdate();
  FollowTouchable();
}

void TestCardView::FollowTouchable() {
  if (_entity == nullptr) return;
  auto& card = static_cast<GameEntity&>(*_entity);
  if (auto* collider = sceneObject().GetComponent<Engine::Core::BoxCollider>()) {
    // A card that is unavailable or being dragged gives up its collider, so a touch there can
    // reach what lies beneath.
    collider->enabled(card.isAvailable() && !card.isDragged());
  }
}

void TestTableView::Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) {
  TestObjectView::Link(entity, context);
  const Shell::PlayerSettings& player = *_settings->Settings();
  const bool leftHand = player.LeftHandMode;
  const bool horiz = Shell::IsLandscape(player.OrientationType);
  // The anchor is taken by value, so mirroring for the left hand leaves the harness's layout as it
  // was.
  const auto place = [&](Core::Utils::TransformInfo anchor) {
    if (leftHand) anchor.Position = Ecs::Utils::EcsCardUtils::LeftHandMirror(anchor.Position, horiz);
    return anchor;
  };
  // Each link gets lists of its own, as the view builds them anew from its anchors.
  const auto places = [&](const Core::Models::TransformList& anchors) {
    auto list = std::make_shared<Core::Models::TransformList>();
    for (const auto& anchor : anchors) list->push_back(place(anchor));
    return list;
  };
  // This copy still shares its three lists with _layout through their pointers, which is why each
  // list is replaced before the settings go to the entity.
  Core::Models::TableSettings layout = _layout;
  layout.CardPlaces = places(*_layout.CardPlaces);
  layout.Foundations = places(*_layout.Foundations);
  layout.FromDeckPlaces = places(*_layout.FromDeckPlaces);
  layout.DeckPlace = place(_layout.DeckPlace);
  static_cast<GameEntity&>(entity).ReplaceTableSettings(layout);
}

}  // namespace RulesSupport

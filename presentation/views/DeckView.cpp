/*
 * Sizes the deck and pile places when they wake, and plays a sound when the deck entity reports
 * Played. Each override runs its base first.
 */
#include "presentation/views/DeckView.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "presentation/utils/ScreenAspect.h"
#include "presentation/views/CardView.h"

namespace Ecs::Views {

void DeckView::Awake() {
  ObjectView::Awake();
  // The bound is inclusive: an aspect of 0.5 gives scale 0.8, one of 0.56 gives 1.0.
  const float s = Core::Utils::ScreenAspect(engine()) <= 0.5F ? 0.8F : 1.0F;
  transform().localScale(glm::vec3(s));
}

void DeckView::Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) {
  ObjectView::Link(entity, context);
  // The unchecked cast relies on the base Link, whose dynamic_cast has already thrown for any
  // other kind of entity.
  Join(static_cast<GameEntity&>(entity), &GameEntity::AddPlayedListener, &GameEntity::RemovePlayedListener,
       static_cast<IPlayedListener*>(this));
}

void DeckView::OnPlayed(GameEntity* entity) {
  _audio->PlayFx(CardView::PlaceSound);
  entity->isPlayed(false);
}

void PileView::Awake() {
  ObjectView::Awake();
  const float s = Core::Utils::ScreenAspect(engine()) <= 0.5F ? 0.375F : 0.45F;
  transform().localScale(glm::vec3(s));
}

void PlayerView::OnDealer(GameEntity* /*entity*/) { throw std::logic_error("[PlayerView] OnDealer is not implemented"); }

void PlayerView::OnDealerRemoved(GameEntity* /*entity*/) {
  throw std::logic_error("[PlayerView] OnDealerRemoved is not implemented");
}

}  // namespace Ecs::Views

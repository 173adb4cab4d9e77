/*
 * Ties a scene object to a Game entity and handles either of them ending first. Link stores the
 * entity, retains it through an EntityLink, subscribes to the context's destruction event and
 * joins the LinkRemoved list. If the entity goes first, EntityGone drops the leave list and has
 * the object destroyed. If the object goes first, OnDestroy leaves the lists and keeps the view
 * alive until EntityGone runs.
 */
#include "presentation/views/LinkableView.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "model/Contexts.h"
#include "presentation/views/EntityLink.h"

namespace Ecs::Views::Linkable::Impl {

LinkableView::~LinkableView() { StopWatching(); }

void LinkableView::Awake() { CacheIdentity(); }

// Read while the object exists, since the view may outlive it; also at a link before waking.
void LinkableView::CacheIdentity() {
  _engineInstanceId = sceneObject().GetInstanceID();
  _hash = static_cast<int>(std::hash<const void*>{}(&transform()));
}

Engine::Core::Transform* LinkableView::Transform() const { return _destroyed ? nullptr : &transform(); }

void LinkableView::Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) {
  auto& game = dynamic_cast<GameEntity&>(entity);
  if (_engineInstanceId == 0) CacheIdentity();
  _entityDestroyed = false;
  _entity = &game;
  auto* link = sceneObject().GetComponent<EntityLink>();
  if (link == nullptr) link = &sceneObject().AddComponent<EntityLink>();
  link->Link(game, context);
  Watch(game);
  Join(game, &GameEntity::AddLinkRemovedListener, &GameEntity::RemoveLinkRemovedListener,
       static_cast<ILinkRemovedListener*>(this));
}

void LinkableView::OnLinkRemoved(GameEntity* entity) { OnDestroyEntity(*entity); }

void LinkableView::OnDestroyEntity(GameEntity& /*entity*/) {
  if (_entityDestroyed) return;  // no longer subscribed
  // Set before the object is destroyed, because OnDestroy tests it and would otherwise come back
  // here.
  _entityDestroyed = true;
  if (!_destroyed && HasEntityLink(sceneObject())) sceneObject().GetComponent<EntityLink>()->Unlink();
  if (!_destroyed) DestroyObject();
}

bool LinkableView::HasEntityLink(const Engine::Core::SceneObject& object) const {
  const auto* link = object.GetComponent<EntityLink>();
  return link != nullptr && link->entity() != nullptr;
}

void LinkableView::DestroyObject() { engine().Destroy(sceneObject()); }

void LinkableView::OnDestroy() {
  // Components of the object are still readable here; after this call they may be freed.
  if (HasEntityLink(sceneObject())) sceneObject().GetComponent<EntityLink>()->Unlink();
  // Set before OnDestroyEntity, which would otherwise ask the engine to destroy this object again.
  _destroyed = true;
  if (!_entityDestroyed && _entity != nullptr) OnDestroyEntity(*_entity);
  // With the entity already gone there are no lists to leave and nothing to stay alive for.
  if (!_entityAlive) return;
  for (const auto& leave : _leave) leave(*_entity);
  _leave.clear();
  // From here the view owns itself; EntityGone ends the cycle by moving this pointer out.
  _keepAlive = std::static_pointer_cast<LinkableView>(shared_from_this());
  _keptTransform = transform().shared_from_this();
}

void LinkableView::Watch(GameEntity& /*entity*/) {
  StopWatching();
  _entityAlive = true;
  _watch = Contexts::sharedInstance().game().OnEntityWillBeDestroyed.Subscribe(
      [this](auto&, GameEntity* destroyed) {
        if (destroyed == _entity) EntityGone(*destroyed);
      });
}

void LinkableView::StopWatching() {
  if (_watch == 0) return;
  Contexts::sharedInstance().game().OnEntityWillBeDestroyed.Unsubscribe(_watch);
  _watch = 0;
}

void LinkableView::EntityGone(GameEntity& entity) {
  // Cleared before OnDestroyEntity: that destroys the object, and OnDestroy must then neither
  // touch the entity's lists nor keep the view.
  _entityAlive = false;
  _leave.clear();  // the entity's lists go with it
  StopWatching();
  OnDestroyEntity(entity);
  _keptTransform.reset();
  // Last: this may be the view's last owner.
  auto self = std::move(_keepAlive);
}

}  // namespace Ecs::Views::Linkable::Impl

#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ecs/Event.h"
#include "model/generated/GameEntity.h"
#include "model/generated/Listeners.h"
#include "presentation/types/ILinkable.h"

namespace Ecs::Views::Linkable::Impl {

// The base of the table's views: a behaviour bound one-to-one to a Game entity. Binding links the
// view's object to the entity (a retain) and registers the view on it; when the entity is destroyed
// or loses its Link, the view unlinks and destroys its object; when the engine destroys the object
// first, the view unlinks and leaves every listener list it joined (keeping the entity's listener
// components), and stays in memory until the entity is gone, so that the entity's Link and
// Transform never point at freed memory: the Link's view then answers Transform with null.
// Clearing Played is the only write of the views into their entities besides the registrations.
class LinkableView : public Engine::Core::Behaviour, public ILinkable, public ILinkRemovedListener {
 public:
  LinkableView() = default;
  // A copy is bound to nothing.
  LinkableView(const LinkableView& other) : Behaviour(other) {}
  ~LinkableView() override;

  [[nodiscard]] int Hash() const override { return _hash; }
  [[nodiscard]] Engine::Core::Transform* Transform() const override;
  [[nodiscard]] int EngineInstanceId() const override { return _engineInstanceId; }
  // Throws std::bad_cast for an entity that is not a Game entity.
  void Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) override;
  void OnLinkRemoved(GameEntity* entity) override;

  void Awake() override;
  void OnDestroy() override;

  [[nodiscard]] GameEntity* entity() const noexcept { return _entityDestroyed ? nullptr : _entity; }

 protected:
  virtual void DestroyObject();

  // Registers listener on the entity through its add accessor and remembers how to take it off
  // again, for the day the engine destroys this view's object before the entity.
  template <class TListener>
  void Join(GameEntity& entity, void (GameEntity::*add)(TListener*), void (GameEntity::*remove)(TListener*, bool),
            std::type_identity_t<TListener>* listener) {
    (entity.*add)(listener);
    _leave.emplace_back([remove, listener](GameEntity& joined) { (joined.*remove)(listener, false); });
  }

 private:
  void CacheIdentity();
  void OnDestroyEntity(GameEntity& entity);
  [[nodiscard]] bool HasEntityLink(const Engine::Core::SceneObject& object) const;
  void Watch(GameEntity& entity);
  void StopWatching();
  void EntityGone(GameEntity& entity);

  GameEntity* _entity = nullptr;
  bool _entityDestroyed = false;
  bool _destroyed = false;

  // Set from Link until the entity is destroyed: the entity's memory is live and its lists hold us.
  bool _entityAlive = false;
  Engine::Ecs::SubscriptionId _watch = 0;
  std::vector<std::function<void(GameEntity&)>> _leave;
  // While the object is gone and the entity is not: this view and its transform, kept for the
  // entity's Link and Transform components.
  std::shared_ptr<LinkableView> _keepAlive;
  std::shared_ptr<Engine::Core::Object> _keptTransform;
  int _engineInstanceId = 0;
  int _hash = 0;
};

}  // namespace Ecs::Views::Linkable::Impl

namespace Ecs::Views {
using Linkable::Impl::LinkableView;
}  // namespace Ecs::Views

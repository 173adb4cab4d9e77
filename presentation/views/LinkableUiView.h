#pragma once

#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Event.h"
#include "model/Contexts.h"
#include "model/generated/GameEntity.h"
#include "presentation/types/ILinkable.h"
#include "ui/framework/UiView.h"

namespace Ecs::Views::Linkable {

// An interface view bound to one entity, whose own listeners it registers on that entity. The
// window framework's view contract comes with the view's UiView base.
template <class TEntity>
class ILinkableUi : public ILinkable {
 public:
  virtual void Unlink() = 0;
  virtual void Listen(TEntity& entity) = 0;
  virtual void Unlisten(TEntity& entity) = 0;
  virtual void Reset() = 0;
};

// Where a linkable interface view hears of its entity's destruction: the entity's own context.
template <class TEntity>
struct LinkableUiContext;

template <>
struct LinkableUiContext<GameEntity> {
  static GameContext& Get() { return Contexts::sharedInstance().game(); }
};

}  // namespace Ecs::Views::Linkable

namespace Core::Utils {

// A window-framework view that shows the state of one entity. Its controller links it; the
// concrete view registers its listeners in OnListen (through Join) and takes them off in
// OnUnlisten. The view lets go of the entity when the entity is destroyed (and looks unbound
// again: OnReset), when it is unlinked (OnUnlisten, then OnReset), or when the engine destroys
// its object first: then it only leaves every listener list it joined, keeping the entity's
// listener components for the others on them, so that no event reaches freed memory. It is not
// stored in the entity's Link and leaves no link on its object.
template <class TEntity>
class LinkableUiView : public Ui::Framework::UiView, public Ecs::Views::Linkable::ILinkableUi<TEntity> {
  static_assert(std::is_base_of_v<Engine::Ecs::Entity, TEntity>, "a linkable view binds an entity");

 public:
  LinkableUiView() = default;
  LinkableUiView(const LinkableUiView&) = delete;  // a view is bound from one place
  LinkableUiView& operator=(const LinkableUiView&) = delete;
  ~LinkableUiView() override { StopWatching(); }

  void Unlink() override {
    if (_entity == nullptr) return;
    Unlisten(*_entity);
    OnDestroyEntity();
  }
  void Listen(TEntity& entity) override { OnListen(entity); }
  void Unlisten(TEntity& entity) override {
    _leave.clear();
    OnUnlisten(entity);
  }
  void Reset() override { OnReset(); }

  [[nodiscard]] int Hash() const override { return static_cast<int>(std::hash<const void*>{}(&transform())); }
  [[nodiscard]] Engine::Core::Transform* Transform() const override { return &transform(); }
  [[nodiscard]] int EngineInstanceId() const override { return sceneObject().GetInstanceID(); }
  // Throws std::bad_cast for an entity of another kind; the context is not needed.
  void Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& /*context*/) override {
    TEntity& bound = dynamic_cast<TEntity&>(entity);
    if (_entity != nullptr) Unlink();
    _entity = &bound;
    Watch();
    Listen(bound);
  }

  void OnDestroy() override {
    _destroyed = true;
    if (_entity == nullptr) return;
    for (const auto& leave : _leave) leave(*_entity);
    _leave.clear();
    OnDestroyEntity();
  }

  [[nodiscard]] TEntity* entity() const noexcept { return _entity; }

  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }

 protected:
  virtual void OnListen(TEntity& entity) = 0;
  virtual void OnUnlisten(TEntity& entity) = 0;
  virtual void OnReset() = 0;

  // Registers listener through the entity's add accessor and remembers how to leave its list
  // again, for the day the engine destroys this view's object before the entity.
  template <class TListener>
  void Join(TEntity& entity, void (TEntity::*add)(TListener*), void (TEntity::*remove)(TListener*, bool),
            std::type_identity_t<TListener>* listener) {
    (entity.*add)(listener);
    _leave.emplace_back([remove, listener](TEntity& joined) { (joined.*remove)(listener, false); });
  }

 private:
  void OnDestroyEntity() {
    if (!_destroyed) Reset();
    StopWatching();
    _leave.clear();
    _entity = nullptr;
  }

  void Watch() {
    StopWatching();
    _watch = Ecs::Views::Linkable::LinkableUiContext<TEntity>::Get().OnEntityWillBeDestroyed.Subscribe(
        [this](auto&, TEntity* destroyed) {
          if (destroyed == _entity) OnDestroyEntity();
        });
  }

  void StopWatching() {
    if (_watch == 0) return;
    Ecs::Views::Linkable::LinkableUiContext<TEntity>::Get().OnEntityWillBeDestroyed.Unsubscribe(_watch);
    _watch = 0;
  }

  TEntity* _entity = nullptr;
  bool _destroyed = false;
  Engine::Ecs::SubscriptionId _watch = 0;
  std::vector<std::function<void(TEntity&)>> _leave;
};

// The linkable interface views over Game entities.
class GameLinkableUiView : public LinkableUiView<GameEntity> {};

}  // namespace Core::Utils

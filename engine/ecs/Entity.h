#pragma once

// An entity: one slot per component index of its context, plus an owner-tracking reference count.
//
// Invariants:
//   - Entities are made and owned by their context and are never freed before it: a pointer to an
//     entity never dangles, though after destruction the same object may be reused for a new
//     entity (compare creationIndex() when that matters). A destroyed entity is reused only once no
//     owner retains it.
//   - Component instances are owned by the context (or are class-wide shared flag instances);
//     GetComponent pointers stay valid until the slot is replaced or removed, after which the
//     instance may be recycled from the pool with other values.
//   - Add, replace and remove first check (the entity is enabled, the slot is free/filled) and throw
//     EcsError without changing anything; only then do they change the slot and notify the
//     context, which updates groups, collectors and indices before the call returns.
//   - Replace of a filled slot: the new instance takes the slot, observers see the old instance
//     removed, the new one added, then an update; the old instance goes to the pool after that.
//   - Pools are last-in, first-out stacks; a flag's pool may hold its shared instance many times.
//   - Presence bits mirror the slots (bit i set exactly when slot i is filled), one word per 64
//     kinds of the context, so matchers test a few words and destruction visits only what is there.
//   - Every entity object has a dense id, unique among the entity objects alive in the process and
//     reused after one is freed, so entity sets place members by array instead of by hash.
//   - Main thread only.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ecs/ContextInfo.h"
#include "engine/ecs/IComponent.h"

namespace Engine::Ecs {

class Entity;

// What an entity tells its context; implemented by Context.
class IEntityOwner {
 public:
  virtual void OnComponentAdded(Entity& entity, int index, IComponent* component) = 0;
  virtual void OnComponentRemoved(Entity& entity, int index, IComponent* component) = 0;
  virtual void OnComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* current) = 0;
  virtual void OnEntityReleased(Entity& entity) = 0;
  virtual void OnDestroyEntity(Entity& entity) = 0;

 protected:
  ~IEntityOwner() = default;
};

// The per-index pools of spare instances and the instances a context owns.
struct ComponentStore {
  std::vector<std::vector<IComponent*>> pools;
  std::vector<std::unique_ptr<IComponent>> owned;
};

class Entity {
 public:
  Entity();
  // Entities are identities held by address; copying one would fork its slots and owners.
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  [[nodiscard]] int creationIndex() const noexcept { return creationIndex_; }
  [[nodiscard]] bool isEnabled() const noexcept { return enabled_; }
  [[nodiscard]] int totalComponents() const noexcept { return static_cast<int>(components_.size()); }
  [[nodiscard]] const ContextInfo& contextInfo() const noexcept { return *info_; }

  // The instance at the index, or null when the slot is empty.
  [[nodiscard]] IComponent* GetComponent(int index) const noexcept {
    assert(index >= 0 && static_cast<std::size_t>(index) < components_.size());
    return components_[static_cast<std::size_t>(index)];
  }
  // The same, as the class that only that index's accessors ever store there.
  template <class T>
  [[nodiscard]] T* GetComponent(int index) const noexcept {
    static_assert(std::is_base_of_v<IComponent, T>, "components derive from IComponent");
    IComponent* component = GetComponent(index);
    assert(component == nullptr || dynamic_cast<T*>(component) != nullptr);
    return static_cast<T*>(component);
  }
  [[nodiscard]] bool HasComponent(int index) const noexcept { return GetComponent(index) != nullptr; }
  // One bit per component index, 64 to a word: bit i of word i / 64 is set when slot i is filled.
  [[nodiscard]] const std::uint64_t* presenceBits() const noexcept { return present_; }
  // This entity object's number among the live ones (see the invariants), for entity sets.
  [[nodiscard]] std::uint32_t denseId() const noexcept { return denseId_; }
  [[nodiscard]] bool HasComponents(std::span<const int> indices) const noexcept;
  [[nodiscard]] bool HasAnyComponent(std::span<const int> indices) const noexcept;
  [[nodiscard]] int componentCount() const noexcept { return componentCount_; }
  // Fills the caller's list with the present components / their indices, in index order.
  void GetComponents(std::vector<IComponent*>& out) const;
  void GetComponentIndices(std::vector<int>& out) const;

  // The pool of spare instances for an index (shared by every entity of the context).
  [[nodiscard]] std::vector<IComponent*>& GetComponentPool(int index) noexcept {
    return store_->pools[static_cast<std::size_t>(index)];
  }

  // An instance for the index: the top of its pool, else a new T owned by the context. The caller
  // writes every field before adding it, since a pooled instance keeps its last values.
  template <class T>
  [[nodiscard]] T* CreateComponent(int index) {
    static_assert(std::is_base_of_v<IComponent, T>, "components derive from IComponent");
    static_assert(std::is_default_constructible_v<T>, "components are made without arguments");
    std::vector<IComponent*>& pool = GetComponentPool(index);
    if (!pool.empty()) {
      IComponent* component = pool.back();
      pool.pop_back();
      assert(dynamic_cast<T*>(component) != nullptr);
      return static_cast<T*>(component);
    }
    auto made = std::make_unique<T>();
    T* component = made.get();
    store_->owned.push_back(std::move(made));
    return component;
  }

  // The component must come from CreateComponent of this context or be a class-wide shared
  // instance. Throws when the slot is filled or the entity is destroyed.
  void AddComponent(int index, IComponent* component);
  // Adds when the slot is empty. Throws when the entity is destroyed.
  void ReplaceComponent(int index, IComponent* component);
  // Throws when the slot is empty or the entity is destroyed.
  void RemoveComponent(int index);
  void RemoveAllComponents();

  // A flag's setter: nothing when the value is already so; otherwise add (an instance from the
  // pool, else the shared instance) or remove.
  void SetFlag(int index, IComponent& sharedInstance, bool value);

  // Destroys the entity through its context (see Context::DestroyEntity).
  void Destroy();

  // Owner-tracking reference count. Retain twice by one owner, or release by an object that does
  // not hold the entity, throws EcsError. The context holds one retain while the entity lives.
  void Retain(const void* owner);
  void Release(const void* owner);
  [[nodiscard]] int retainCount() const noexcept { return static_cast<int>(owners_.size()); }
  [[nodiscard]] bool IsRetainedBy(const void* owner) const noexcept;

  // "Entity_<creation index>".
  [[nodiscard]] std::string ToString() const;

 private:
  template <class TEntity>
  friend class Context;

  void Initialize(IEntityOwner& owner, int creationIndex, int totalComponents, ComponentStore& store,
                  const ContextInfo& info);
  void Reactivate(int creationIndex) noexcept;
  void Disable() noexcept { enabled_ = false; }
  void RemoveAt(int index);
  void RemoveEveryComponent();
  void CheckEnabled(const char* verb, int index) const {
    if (!enabled_) ThrowDisabled(verb, index);
  }
  [[noreturn]] void ThrowDisabled(const char* verb, int index) const;
  void Fill(std::size_t index, IComponent* component) noexcept;
  void Vacate(std::size_t index) noexcept;
  [[nodiscard]] std::string ComponentName(int index) const;

  IEntityOwner* owner_ = nullptr;
  ComponentStore* store_ = nullptr;
  const ContextInfo* info_ = nullptr;
  std::vector<IComponent*> components_;
  // The presence words: inline for contexts of up to 128 kinds (all of the game's), else on the heap.
  std::uint64_t* present_ = inlinePresent_;
  std::size_t presentWords_ = 0;
  std::uint64_t inlinePresent_[2] = {};
  std::unique_ptr<std::uint64_t[]> heapPresent_;
  std::vector<const void*> owners_;
  int creationIndex_ = -1;
  int componentCount_ = 0;
  std::uint32_t denseId_;
  bool enabled_ = false;
};

}  // namespace Engine::Ecs

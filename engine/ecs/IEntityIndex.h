#pragma once

// The common face of a context's registered entity indices, and the machinery they share.
//
// Invariants:
//   - An index watches one group, normally of a single-kind matcher. The key function is given
//     the entity and the component instance the change is about: the new instance when the
//     entity enters the group (or when the index is activated over members already there), the
//     old instance when it leaves. A replace is a leave then an enter, so a key change moves the
//     entity to its new key; a removal or destruction takes it out.
//   - The index retains every entity it holds, as owner, and releases exactly those.
//   - Active from construction; Deactivate forgets every entry, Activate takes in the group again.
//   - The group, and so the context, must outlive the index (the context owns registered ones).

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ecs/Group.h"

namespace Engine::Ecs {

class IEntityIndex {
 public:
  IEntityIndex() = default;
  IEntityIndex(const IEntityIndex&) = delete;
  IEntityIndex& operator=(const IEntityIndex&) = delete;
  virtual ~IEntityIndex() = default;

  [[nodiscard]] virtual const std::string& name() const noexcept = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

// A registered index's name, held by a lookup that asks for the index often. The first request
// through a key resolves the index by name and kind as GetEntityIndex(name) does (throwing just as
// it does); the context keeps what it found under the key's address, so later requests neither
// hash the name nor cast. A key must therefore outlive every context it is used with and always
// carry the same name: make it a constant with static storage.
template <class TIndex>
struct EntityIndexKey {
  std::string_view name;
};

template <class TEntity, class TKey>
class EntityIndexBase : public IEntityIndex {
 public:
  using KeyFunction = std::function<TKey(TEntity* entity, IComponent* component)>;

  [[nodiscard]] const std::string& name() const noexcept final { return name_; }

  void Activate() final {
    if (active_) return;
    active_ = true;
    added_ = group_.OnEntityAdded.Subscribe(
        [this](Group<TEntity>&, TEntity* entity, int, IComponent* component) { AddEntity(entity, component); });
    removed_ = group_.OnEntityRemoved.Subscribe(
        [this](Group<TEntity>&, TEntity* entity, int, IComponent* component) { RemoveEntity(entity, component); });
    const std::vector<int>& indices = group_.matcher().allOfIndices();
    const int keyIndex = indices.empty() ? -1 : indices.front();
    for (TEntity* entity : group_) AddEntity(entity, keyIndex < 0 ? nullptr : entity->GetComponent(keyIndex));
  }

  void Deactivate() final {
    if (!active_) return;
    active_ = false;
    group_.OnEntityAdded.Unsubscribe(added_);
    group_.OnEntityRemoved.Unsubscribe(removed_);
    Clear();
  }

 protected:
  EntityIndexBase(std::string name, Group<TEntity>& group, KeyFunction getKey)
      : name_(std::move(name)), group_(group), getKey_(std::move(getKey)) {}
  ~EntityIndexBase() override = default;

  [[nodiscard]] TKey KeyOf(TEntity* entity, IComponent* component) const { return getKey_(entity, component); }

  virtual void AddEntity(TEntity* entity, IComponent* component) = 0;
  virtual void RemoveEntity(TEntity* entity, IComponent* component) = 0;
  virtual void Clear() = 0;

 private:
  std::string name_;
  Group<TEntity>& group_;
  KeyFunction getKey_;
  SubscriptionId added_ = 0;
  SubscriptionId removed_ = 0;
  bool active_ = false;
};

}  // namespace Engine::Ecs

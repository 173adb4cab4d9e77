#pragma once

// The live set of a context's entities that a matcher accepts.
//
// Invariants:
//   - Made by Context::GetGroup on first request, taking in every entity that already matches; the
//     context keeps it for its whole life (Reset included), so references to it never dangle.
//   - Order: the OrderedSet rule (order of addition, newest free place first, emptied set starts
//     over). GetEntities and the cached array follow it.
//   - When one component change touches several groups, the context first updates the membership
//     of every one of them and only then raises their events, group by group in the order the
//     groups were created. A handler therefore sees every group already up to date.
//   - A replace on a member raises OnEntityRemoved (old instance), OnEntityAdded (new instance),
//     then OnEntityUpdated (old, new); the entity stays a member throughout.
//   - GetSingleEntity and the cached array are kept until the membership changes; the hit path
//     neither scans nor allocates. The array reference stays valid until the next call of
//     GetEntities() after a change; to change the group while walking it, copy first with
//     GetEntities(buffer).
//   - Main thread only.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/ecs/EcsError.h"
#include "engine/ecs/Event.h"
#include "engine/ecs/FirstException.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/Matcher.h"
#include "engine/ecs/OrderedSet.h"

namespace Engine::Ecs {

enum class GroupChange { None, Added, Removed };

template <class TEntity>
class Group {
 public:
  using Set = OrderedSet<TEntity*>;
  // (group, entity, component index, the instance that was added or removed)
  using ChangeEvent = Event<Group&, TEntity*, int, IComponent*>;
  // (group, entity, component index, previous instance, new instance)
  using UpdateEvent = Event<Group&, TEntity*, int, IComponent*, IComponent*>;

  explicit Group(Matcher matcher) : matcher_(std::move(matcher)) {}
  // Observers hold the group by address.
  Group(const Group&) = delete;
  Group& operator=(const Group&) = delete;

  [[nodiscard]] const Matcher& matcher() const noexcept { return matcher_; }
  [[nodiscard]] std::size_t count() const noexcept { return entities_.Count(); }
  [[nodiscard]] bool ContainsEntity(TEntity* entity) const { return entities_.Contains(entity); }

  // The live members; do not change the group while walking them.
  [[nodiscard]] const Set& entities() const noexcept { return entities_; }
  [[nodiscard]] auto begin() const { return entities_.begin(); }
  [[nodiscard]] auto end() const { return entities_.end(); }

  // Fills the caller's list with the members, in group order.
  void GetEntities(std::vector<TEntity*>& buffer) const { entities_.CopyTo(buffer); }
  // The group's own array of its members, rebuilt only after a change.
  [[nodiscard]] const std::vector<TEntity*>& GetEntities() { return array_.Get(entities_); }

  // Null when empty, the member when there is one; throws EcsError when there are more.
  [[nodiscard]] TEntity* GetSingleEntity() {
    if (!singleValid_) {
      const std::size_t n = entities_.Count();
      if (n > 1) {
        throw EcsError("Cannot get the single entity from " + ToString() + "!",
                       "The group holds " + std::to_string(n) + " entities; only one entity may match it.");
      }
      single_ = n == 1 ? entities_.First() : nullptr;
      singleValid_ = true;
    }
    return single_;
  }

  [[nodiscard]] std::string ToString() const { return "Group(" + matcher_.ToString() + ")"; }

  ChangeEvent OnEntityAdded;
  ChangeEvent OnEntityRemoved;
  UpdateEvent OnEntityUpdated;

  // For the context: brings membership up to date without raising events.
  GroupChange HandleEntitySilently(TEntity* entity) {
    if (matcher_.Matches(*entity)) {
      if (!entities_.Add(entity)) return GroupChange::None;
      Changed();
      return GroupChange::Added;
    }
    if (!entities_.Remove(entity)) return GroupChange::None;
    Changed();
    return GroupChange::Removed;
  }

  // For the context: raises the events of a change found by HandleEntitySilently.
  void Raise(GroupChange change, TEntity* entity, int index, IComponent* component) {
    if (change == GroupChange::Added) {
      OnEntityAdded(*this, entity, index, component);
    } else if (change == GroupChange::Removed) {
      OnEntityRemoved(*this, entity, index, component);
    }
  }

  // For the context: a member's component at the index was replaced.
  void UpdateEntity(TEntity* entity, int index, IComponent* previous, IComponent* current) {
    if (!entities_.Contains(entity)) return;
    // A throwing observer must not keep the later events from the others.
    FirstException errors;
    errors.Run([&] { OnEntityRemoved(*this, entity, index, previous); });
    errors.Run([&] { OnEntityAdded(*this, entity, index, current); });
    errors.Run([&] { OnEntityUpdated(*this, entity, index, previous, current); });
    errors.Rethrow();
  }

 private:
  void Changed() noexcept {
    array_.Invalidate();
    singleValid_ = false;
  }

  Matcher matcher_;
  Set entities_;
  CachedArray<TEntity*> array_;
  TEntity* single_ = nullptr;
  bool singleValid_ = false;
};

}  // namespace Engine::Ecs

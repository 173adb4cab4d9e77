#pragma once

// A context: the world of one kind of entity. It makes, reuses and destroys its entities, owns them
// and their component instances, keeps their groups and registered entity indices, and routes each
// component change to the groups it concerns.
//
// Invariants:
//   - Entity memory is owned here for the context's life; an entity pointer never dangles. A
//     destroyed entity is reused (last destroyed first) only once no owner retains it.
//   - Live entities are kept in the same OrderedSet as groups; entities()/GetEntities() walk them
//     in that order.
//   - Destroying an entity: OnEntityWillBeDestroyed, then the entity is disabled and every
//     component is removed in index order with its normal removal notification (groups, indices
//     and collectors see each), then the entity leaves the live set, OnEntityDestroyed, and the
//     context drops its own retain.
//   - A component change updates the membership of every group concerned first and then raises the
//     groups' events in group-creation order. A throwing observer does not stop the others; the
//     first exception propagates once every notification has gone out.
//   - Reset = DestroyAllEntities + ResetCreationIndex + dropping the subscribers of the four
//     context events; groups, their subscribers and the registered indices stay. Entities still
//     retained afterwards are logged, not thrown about.
//   - Collectors and reactive systems made from a context must be destroyed before it.
//   - Main thread only, no locks.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ecs/Collector.h"
#include "engine/ecs/ContextInfo.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Event.h"
#include "engine/ecs/FirstException.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/GroupEvent.h"
#include "engine/ecs/IContext.h"
#include "engine/ecs/IEntityIndex.h"
#include "engine/ecs/Log.h"
#include "engine/ecs/Matcher.h"
#include "engine/ecs/OrderedSet.h"

namespace Engine::Ecs {

// The entity-owner face comes first so that an entity's calls into its context, made on every
// component change, need no pointer adjustment on the way in.
template <class TEntity>
class Context : private IEntityOwner, public IContext {
  static_assert(std::is_base_of_v<Entity, TEntity>, "a context's entity class derives from Entity");
  static_assert(std::is_default_constructible_v<TEntity>, "the context makes its entities without arguments");

 public:
  using EntityEvent = Event<Context&, TEntity*>;
  using GroupCreatedEvent = Event<Context&, Group<TEntity>&>;

  Context(int totalComponents, int startCreationIndex, ContextInfo info)
      : info_(std::move(info)), totalComponents_(totalComponents), startCreationIndex_(startCreationIndex),
        creationIndex_(startCreationIndex), groupsForIndex_(static_cast<std::size_t>(totalComponents)) {
    const auto total = static_cast<std::size_t>(totalComponents);
    if ((!info_.componentNames.empty() && info_.componentNames.size() != total) ||
        (!info_.componentTypes.empty() && info_.componentTypes.size() != total)) {
      throw EcsError("Cannot make context '" + info_.name + "' of " + std::to_string(totalComponents) + " components!",
                     "The description must name every component index, or none.");
    }
    store_.pools.resize(total);
  }
  // Entities, groups and observers hold the context by address.
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  ~Context() {
    // Indices release their entities as they go; nothing needs recycling any more.
    tearingDown_ = true;
    indices_.clear();
  }

  [[nodiscard]] const ContextInfo& contextInfo() const noexcept override { return info_; }
  [[nodiscard]] const std::string& ToString() const noexcept override { return info_.name; }
  [[nodiscard]] int totalComponents() const noexcept override { return totalComponents_; }
  [[nodiscard]] int creationIndex() const noexcept { return creationIndex_; }
  [[nodiscard]] std::size_t count() const noexcept override { return entities_.Count(); }
  [[nodiscard]] std::size_t reusableEntitiesCount() const noexcept { return reusable_.size(); }
  [[nodiscard]] std::size_t retainedEntitiesCount() const noexcept { return retained_.Count(); }
  [[nodiscard]] bool HasEntity(TEntity* entity) const { return entities_.Contains(entity); }

  // A new entity: a released one (last destroyed first) or a newly made one; no components.
  TEntity* CreateEntity() {
    TEntity* entity;
    if (!reusable_.empty()) {
      entity = reusable_.back();
      reusable_.pop_back();
      entity->Reactivate(creationIndex_++);
    } else {
      allEntities_.push_back(std::make_unique<TEntity>());
      entity = allEntities_.back().get();
      entity->Initialize(*this, creationIndex_++, totalComponents_, store_, info_);
    }
    entity->Retain(this);
    entities_.Add(entity);
    array_.Invalidate();
    OnEntityCreated(*this, entity);
    return entity;
  }

  void DestroyEntity(TEntity* entity) {
    if (!entities_.Contains(entity)) {
      throw EcsError("Cannot destroy " + entity->ToString() + " of context '" + info_.name + "'!",
                     "The entity has already been destroyed, or belongs to another context.");
    }
    FirstException errors;
    errors.Run([&] { OnEntityWillBeDestroyed(*this, entity); });
    entity->Disable();
    errors.Run([&] { entity->RemoveEveryComponent(); });
    entities_.Remove(entity);
    array_.Invalidate();
    errors.Run([&] { OnEntityDestroyed(*this, entity); });
    if (entity->retainCount() > 1) retained_.Add(entity);
    entity->Release(this);
    errors.Rethrow();
  }

  // The live entities; do not create or destroy entities while walking them.
  [[nodiscard]] const OrderedSet<TEntity*>& entities() const noexcept { return entities_; }
  void GetEntities(std::vector<TEntity*>& buffer) const { entities_.CopyTo(buffer); }
  // The context's own array of its live entities, rebuilt only after a change.
  [[nodiscard]] const std::vector<TEntity*>& GetEntities() { return array_.Get(entities_); }

  void DestroyAllEntities() override {
    std::vector<TEntity*> all;
    GetEntities(all);
    FirstException errors;
    for (TEntity* entity : all) errors.Run([&] { DestroyEntity(entity); });
    if (!retained_.Empty()) {
      Log("[Context] " + info_.name + " still has " + std::to_string(retained_.Count()) +
          " retained entities after destroying all entities; they are reused once their owners release them.");
    }
    errors.Rethrow();
  }

  void ResetCreationIndex() noexcept override { creationIndex_ = startCreationIndex_; }

  void Reset() override {
    DestroyAllEntities();
    ResetCreationIndex();
    OnEntityCreated.Clear();
    OnEntityWillBeDestroyed.Clear();
    OnEntityDestroyed.Clear();
    OnGroupCreated.Clear();
  }

  // The one group of this matcher (equal matchers share it), made on first request with every
  // entity that already matches.
  Group<TEntity>& GetGroup(const Matcher& matcher) {
    const auto found = groups_.find(matcher);
    if (found != groups_.end()) return *found->second;
    auto made = std::make_unique<Group<TEntity>>(matcher);
    Group<TEntity>& group = *made;
    for (TEntity* entity : entities_) group.HandleEntitySilently(entity);
    for (int index : matcher.indices()) groupsForIndex_[static_cast<std::size_t>(index)].push_back(&group);
    groups_.emplace(matcher, std::move(made));
    ++groupCount_;
    changes_.reserve(groupCount_);
    OnGroupCreated(*this, group);
    return group;
  }

  [[nodiscard]] std::unique_ptr<Collector<TEntity>> CreateCollector(const Matcher& matcher,
                                                                    GroupEvent event = GroupEvent::Added) {
    return std::make_unique<Collector<TEntity>>(GetGroup(matcher), event);
  }
  [[nodiscard]] std::unique_ptr<Collector<TEntity>> CreateCollector(std::initializer_list<TriggerOnEvent> triggers) {
    std::vector<typename Collector<TEntity>::Trigger> resolved;
    for (const TriggerOnEvent& trigger : triggers) resolved.push_back({&GetGroup(trigger.matcher), trigger.event});
    return std::make_unique<Collector<TEntity>>(std::move(resolved));
  }

  // Registers an index under its name; a name may be registered once.
  void AddEntityIndex(std::unique_ptr<IEntityIndex> index) {
    const std::string& name = index->name();
    if (indices_.contains(name)) {
      throw EcsError("Cannot add entity index '" + name + "' to context '" + info_.name + "'!",
                     "An entity index with this name has already been added.");
    }
    indices_.emplace(name, std::move(index));
  }

  [[nodiscard]] IEntityIndex& GetEntityIndex(std::string_view name) const {
    const auto found = indices_.find(name);
    if (found == indices_.end()) {
      throw EcsError("Cannot get entity index '" + std::string(name) + "' from context '" + info_.name + "'!",
                     "No entity index has been added with this name.");
    }
    return *found->second;
  }
  // The index as its own kind; throws when the index under that name is of another kind.
  template <class TIndex>
  [[nodiscard]] TIndex& GetEntityIndex(std::string_view name) const {
    static_assert(std::is_base_of_v<IEntityIndex, TIndex>, "entity indices derive from IEntityIndex");
    auto* typed = dynamic_cast<TIndex*>(&GetEntityIndex(name));
    if (typed == nullptr) {
      throw EcsError("Cannot use entity index '" + std::string(name) + "' of context '" + info_.name +
                         "' as the requested kind!",
                     "The index registered under this name has another kind or key type.");
    }
    return *typed;
  }
  // The same through a key (see EntityIndexKey): resolved on its first use, kept after that.
  template <class TIndex>
  [[nodiscard]] TIndex& GetEntityIndex(const EntityIndexKey<TIndex>& key) {
    for (const KeptIndex& kept : keptIndices_) {
      if (kept.key == &key) return *static_cast<TIndex*>(kept.index);
    }
    TIndex& index = GetEntityIndex<TIndex>(key.name);
    keptIndices_.push_back({&key, &index});
    return index;
  }

  [[nodiscard]] std::vector<IComponent*>& GetComponentPool(int index) noexcept {
    return store_.pools[static_cast<std::size_t>(index)];
  }

  EntityEvent OnEntityCreated;
  EntityEvent OnEntityWillBeDestroyed;
  EntityEvent OnEntityDestroyed;
  GroupCreatedEvent OnGroupCreated;

 private:
  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
  };
  struct KeptIndex {
    const void* key;
    void* index;  // the key's own kind of index
  };
  struct Change {
    Group<TEntity>* group;
    GroupChange change;
  };

  void OnComponentAdded(Entity& entity, int index, IComponent* component) override {
    UpdateMembership(static_cast<TEntity*>(&entity), index, component);
  }
  void OnComponentRemoved(Entity& entity, int index, IComponent* component) override {
    UpdateMembership(static_cast<TEntity*>(&entity), index, component);
  }

  void OnComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* current) override {
    auto* typed = static_cast<TEntity*>(&entity);
    const std::vector<Group<TEntity>*>& groups = groupsForIndex_[static_cast<std::size_t>(index)];
    if (groups.size() == 1) {
      groups.front()->UpdateEntity(typed, index, previous, current);
      return;
    }
    FirstException errors;
    // By position: an observer may create a group, which appends here.
    for (std::size_t i = 0, n = groups.size(); i < n; ++i) {
      errors.Run([&] { groups[i]->UpdateEntity(typed, index, previous, current); });
    }
    errors.Rethrow();
  }

  void OnEntityReleased(Entity& entity) override {
    if (tearingDown_ || entity.isEnabled()) return;
    auto* typed = static_cast<TEntity*>(&entity);
    retained_.Remove(typed);
    reusable_.push_back(typed);
  }

  void OnDestroyEntity(Entity& entity) override { DestroyEntity(static_cast<TEntity*>(&entity)); }

  // Every membership first, then the events, group by group in creation order. changes_ is used as
  // a stack so that changes made by observers (nested calls) do not disturb this one.
  void UpdateMembership(TEntity* entity, int index, IComponent* component) {
    const std::vector<Group<TEntity>*>& groups = groupsForIndex_[static_cast<std::size_t>(index)];
    if (groups.empty()) return;
    if (groups.size() == 1) {
      // Nothing else to bring up to date first, and no other event for a throw to hold back.
      Group<TEntity>& group = *groups.front();
      const GroupChange change = group.HandleEntitySilently(entity);
      if (change != GroupChange::None) group.Raise(change, entity, index, component);
      return;
    }
    const std::size_t begin = changes_.size();
    for (Group<TEntity>* group : groups) {
      const GroupChange change = group->HandleEntitySilently(entity);
      if (change != GroupChange::None) changes_.push_back({group, change});
    }
    const std::size_t end = changes_.size();
    FirstException errors;
    for (std::size_t i = begin; i < end; ++i) {
      // Field by field: a whole copy of the entry just written would wait on the store buffer.
      Group<TEntity>* group = changes_[i].group;
      const GroupChange change = changes_[i].change;
      errors.Run([&] { group->Raise(change, entity, index, component); });
    }
    changes_.resize(begin);
    errors.Rethrow();
  }

  ContextInfo info_;
  int totalComponents_;
  int startCreationIndex_;
  int creationIndex_;
  ComponentStore store_;
  std::vector<std::unique_ptr<TEntity>> allEntities_;
  OrderedSet<TEntity*> entities_;
  CachedArray<TEntity*> array_;
  std::vector<TEntity*> reusable_;
  OrderedSet<TEntity*> retained_;  // destroyed, still held by some owner
  std::unordered_map<Matcher, std::unique_ptr<Group<TEntity>>, MatcherHash> groups_;
  std::size_t groupCount_ = 0;
  std::vector<std::vector<Group<TEntity>*>> groupsForIndex_;
  std::vector<Change> changes_;
  std::unordered_map<std::string, std::unique_ptr<IEntityIndex>, StringHash, std::equal_to<>> indices_;
  std::vector<KeptIndex> keptIndices_;  // registered indices never leave, so what is kept stays valid
  bool tearingDown_ = false;
};

}  // namespace Engine::Ecs

#pragma once

// Gathers the entities that entered (or left) some groups since it was last emptied, for a
// reactive system.
//
// Invariants:
//   - Active from construction until Deactivate; deactivating drops what was collected.
//   - Each entity is collected once however often it changes; the collection keeps the
//     OrderedSet order of first collection.
//   - The collector retains every entity it holds (as owner), so an entity destroyed after being
//     collected stays the same object, disabled and without components, until released.
//   - A replace is seen as a removal then an addition, so it is collected on Added and on Removed.
//   - The groups, and so the context, must outlive the collector.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/ecs/Group.h"
#include "engine/ecs/GroupEvent.h"
#include "engine/ecs/OrderedSet.h"

namespace Engine::Ecs {

template <class TEntity>
class Collector {
 public:
  struct Trigger {
    Group<TEntity>* group;
    GroupEvent event;
  };

  Collector(Group<TEntity>& group, GroupEvent event) : Collector(std::vector<Trigger>{Trigger{&group, event}}) {}
  explicit Collector(std::vector<Trigger> triggers) : triggers_(std::move(triggers)) { Activate(); }
  // Subscriptions capture the collector's address.
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;
  ~Collector() { Deactivate(); }

  [[nodiscard]] bool isActive() const noexcept { return !subscriptions_.empty(); }
  [[nodiscard]] std::size_t count() const noexcept { return collected_.Count(); }
  [[nodiscard]] const OrderedSet<TEntity*>& collectedEntities() const noexcept { return collected_; }

  void Activate() {
    if (isActive()) return;
    for (const Trigger& trigger : triggers_) {
      const auto collect = [this](Group<TEntity>&, TEntity* entity, int, IComponent*) { Collect(entity); };
      if (trigger.event != GroupEvent::Removed) {
        subscriptions_.push_back({&trigger.group->OnEntityAdded, trigger.group->OnEntityAdded.Subscribe(collect)});
      }
      if (trigger.event != GroupEvent::Added) {
        subscriptions_.push_back(
            {&trigger.group->OnEntityRemoved, trigger.group->OnEntityRemoved.Subscribe(collect)});
      }
    }
  }

  void Deactivate() {
    for (const auto& [event, id] : subscriptions_) event->Unsubscribe(id);
    subscriptions_.clear();
    ClearCollectedEntities();
  }

  // Releases and forgets every collected entity.
  void ClearCollectedEntities() {
    for (TEntity* entity : collected_) entity->Release(this);
    collected_.Clear();
  }

 private:
  void Collect(TEntity* entity) {
    if (collected_.Add(entity)) entity->Retain(this);
  }

  std::vector<Trigger> triggers_;
  std::vector<std::pair<typename Group<TEntity>::ChangeEvent*, SubscriptionId>> subscriptions_;
  OrderedSet<TEntity*> collected_;
};

}  // namespace Engine::Ecs

#pragma once

// A multi-value entity index: for each key, the live set of entities whose key component holds it.
//
// GetEntities returns the index's own set, not a copy, in the OrderedSet order. A key never seen
// gets an empty set that is kept, so asking twice gives the same set, and a reference to a set
// stays valid for the index's life (sets are emptied, never freed). Lookup is one hash probe.

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/ecs/IEntityIndex.h"
#include "engine/ecs/OrderedSet.h"

namespace Engine::Ecs {

template <class TEntity, class TKey, class Hash = std::hash<TKey>, class Eq = std::equal_to<TKey>>
class EntityIndex final : public EntityIndexBase<TEntity, TKey> {
  using Base = EntityIndexBase<TEntity, TKey>;

 public:
  using Set = OrderedSet<TEntity*>;

  EntityIndex(std::string name, Group<TEntity>& group, typename Base::KeyFunction getKey)
      : Base(std::move(name), group, std::move(getKey)) {
    this->Activate();
  }
  ~EntityIndex() override { this->Deactivate(); }

  [[nodiscard]] Set& GetEntities(const TKey& key) {
    auto found = sets_.find(key);
    if (found == sets_.end()) found = sets_.try_emplace(key).first;
    return found->second;
  }

 private:
  void AddEntity(TEntity* entity, IComponent* component) override {
    if (GetEntities(this->KeyOf(entity, component)).Add(entity)) entity->Retain(this);
  }

  void RemoveEntity(TEntity* entity, IComponent* component) override {
    const auto found = sets_.find(this->KeyOf(entity, component));
    if (found != sets_.end() && found->second.Remove(entity)) entity->Release(this);
  }

  void Clear() override {
    for (auto& [key, set] : sets_) {
      for (TEntity* entity : set) entity->Release(this);
      set.Clear();
    }
  }

  std::unordered_map<TKey, Set, Hash, Eq> sets_;
};

}  // namespace Engine::Ecs

#pragma once

// A unique (primary) entity index: at most one entity per key.
//
// Invariants:
//   - An entity arriving with a key another entity holds is refused with EcsError
//     ("Entity for key '<key>' already exists!" / "Only one entity for a primary key is allowed.");
//     the first entity stays indexed and the refused one is not retained.
//   - An entity leaving erases its key only when the key maps to that very entity, so a refused
//     entity that later loses its key component, or is destroyed, leaves the first one indexed.
//   - Lookup is one hash probe; after warm-up adding and removing keys reuse the map's nodes and
//     allocate nothing.

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ecs/EcsError.h"
#include "engine/ecs/IEntityIndex.h"
#include "engine/ecs/KeyText.h"

namespace Engine::Ecs {

template <class TEntity, class TKey, class Hash = std::hash<TKey>, class Eq = std::equal_to<TKey>>
class PrimaryEntityIndex final : public EntityIndexBase<TEntity, TKey> {
  using Base = EntityIndexBase<TEntity, TKey>;
  using Map = std::unordered_map<TKey, TEntity*, Hash, Eq>;

 public:
  PrimaryEntityIndex(std::string name, Group<TEntity>& group, typename Base::KeyFunction getKey)
      : Base(std::move(name), group, std::move(getKey)) {
    this->Activate();
  }
  ~PrimaryEntityIndex() override { this->Deactivate(); }

  // The entity holding the key, or null.
  [[nodiscard]] TEntity* GetEntity(const TKey& key) const {
    const auto found = entities_.find(key);
    return found == entities_.end() ? nullptr : found->second;
  }

  [[nodiscard]] std::size_t count() const noexcept { return entities_.size(); }

 private:
  void AddEntity(TEntity* entity, IComponent* component) override {
    TKey key = this->KeyOf(entity, component);
    const auto found = entities_.find(key);
    if (found != entities_.end()) {
      if (found->second == entity) return;
      throw EcsError("Entity for key '" + KeyText(key) + "' already exists!",
                     "Only one entity for a primary key is allowed.");
    }
    if (spareNodes_.empty()) {
      entities_.emplace(std::move(key), entity);
    } else {
      typename Map::node_type node = std::move(spareNodes_.back());
      spareNodes_.pop_back();
      node.key() = std::move(key);
      node.mapped() = entity;
      entities_.insert(std::move(node));
    }
    entity->Retain(this);
  }

  void RemoveEntity(TEntity* entity, IComponent* component) override {
    const auto found = entities_.find(this->KeyOf(entity, component));
    if (found == entities_.end() || found->second != entity) return;
    spareNodes_.push_back(entities_.extract(found));
    entity->Release(this);
  }

  void Clear() override {
    for (auto& [key, entity] : entities_) entity->Release(this);
    entities_.clear();
  }

  Map entities_;
  std::vector<typename Map::node_type> spareNodes_;
};

}  // namespace Engine::Ecs

#pragma once

#include <cstdint>

#include "engine/ecs/OrderedSet.h"
#include "model/generated/GameContext.h"

// The lookups of the Game context by card key, owner, round number, uid and engine instance id,
// through the entity indices the root registers. A unique lookup answers the entity or null; a
// multi-value lookup answers the index's own live set, empty (and kept) for a key never seen.
// A context without the indices fails with the framework's error for an unknown index name.
class ContextsExtensions {
 public:
  using EntitySet = Engine::Ecs::OrderedSet<GameEntity*>;

  ContextsExtensions() = delete;

  [[nodiscard]] static GameEntity* GetEntityWithCardKey(GameContext& context, const Core::Cards::CardKey& Value);
  [[nodiscard]] static EntitySet& GetEntitiesWithOwner(GameContext& context, const Utils::Uid& Uid);
  [[nodiscard]] static GameEntity* GetEntityWithRoundNumber(GameContext& context, std::int32_t Value);
  [[nodiscard]] static GameEntity* GetEntityWithUid(GameContext& context, const Utils::Uid& Value);
  [[nodiscard]] static EntitySet& GetEntitiesWithEngineInstanceId(GameContext& context, std::int32_t EngineInstanceID);
};

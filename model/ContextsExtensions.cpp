/*
 * Answers lookups by fetching an index from the given context through a typed key and asking it
 * for the entity or set. The keys are constants shared by all contexts, and the functions keep no
 * state of their own.
 */
#include "model/ContextsExtensions.h"

#include "engine/ecs/EntityIndex.h"
#include "engine/ecs/PrimaryEntityIndex.h"
#include "model/Contexts.h"

namespace {

template <class TKey>
using Unique = Engine::Ecs::PrimaryEntityIndex<GameEntity, TKey>;
template <class TKey>
using Multi = Engine::Ecs::EntityIndex<GameEntity, TKey>;
template <class TIndex>
using Key = Engine::Ecs::EntityIndexKey<TIndex>;

// The lookups run every frame; each context resolves these once and keeps the index.
constexpr Key<Unique<Core::Cards::CardKey>> CardKeyIndex{Contexts::CardKey};
// The index kind and key type must match what Contexts registers under this name: a set per owner
// here, a single entity for the unique ones.
constexpr Key<Multi<Utils::Uid>> OwnerIndex{Contexts::Owner};
constexpr Key<Unique<std::int32_t>> RoundNumberIndex{Contexts::RoundNumber};
constexpr Key<Unique<Utils::Uid>> UidIndex{Contexts::Uid};
constexpr Key<Multi<std::int32_t>> EngineInstanceIdIndex{Contexts::EngineInstanceId};

}  // namespace

GameEntity* ContextsExtensions::GetEntityWithCardKey(GameContext& context, const Core::Cards::CardKey& Value) {
  return context.GetEntityIndex(CardKeyIndex).GetEntity(Value);
}

// The set follows later owner changes, so a caller that changes owners while walking it should
// walk a copy.
ContextsExtensions::EntitySet& ContextsExtensions::GetEntitiesWithOwner(GameContext& context, const Utils::Uid& Uid) {
  return context.GetEntityIndex(OwnerIndex).GetEntities(Uid);
}

GameEntity* ContextsExtensions::GetEntityWithRoundNumber(GameContext& context, std::int32_t Value) {
  return context.GetEntityIndex(RoundNumberIndex).GetEntity(Value);
}

// Null means that no entity in the index holds this uid, so check before use.
GameEntity* ContextsExtensions::GetEntityWithUid(GameContext& context, const Utils::Uid& Value) {
  return context.GetEntityIndex(UidIndex).GetEntity(Value);
}

ContextsExtensions::EntitySet& ContextsExtensions::GetEntitiesWithEngineInstanceId(GameContext& context,
                                                                                 std::int32_t EngineInstanceID) {
  return context.GetEntityIndex(EngineInstanceIdIndex).GetEntities(EngineInstanceID);
}

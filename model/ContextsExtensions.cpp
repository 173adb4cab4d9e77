#include "model/ContextsExtensions.h"

#include "engine/ecs/EntityIndex.h"
#include "engine/ecs/PrimaryEntityIndex.h"
#include "model/Contexts.h"

namespace {

template <class TKey>
using Unique = Engine::Ecs::PrimaryEntityIndex<GameEntity, TKey>;
template <class TKey>
using Multi = Engine::Ecs::EntityIndex<GameEntity, TKey>;

}  // namespace

GameEntity* ContextsExtensions::GetEntityWithCardKey(GameContext& context, const Core::Cards::CardKey& Value) {
  return context.GetEntityIndex<Unique<Core::Cards::CardKey>>(Contexts::CardKey).GetEntity(Value);
}

ContextsExtensions::EntitySet& ContextsExtensions::GetEntitiesWithOwner(GameContext& context, const Utils::Uid& Uid) {
  return context.GetEntityIndex<Multi<Utils::Uid>>(Contexts::Owner).GetEntities(Uid);
}

GameEntity* ContextsExtensions::GetEntityWithRoundNumber(GameContext& context, std::int32_t Value) {
  return context.GetEntityIndex<Unique<std::int32_t>>(Contexts::RoundNumber).GetEntity(Value);
}

GameEntity* ContextsExtensions::GetEntityWithUid(GameContext& context, const Utils::Uid& Value) {
  return context.GetEntityIndex<Unique<Utils::Uid>>(Contexts::Uid).GetEntity(Value);
}

ContextsExtensions::EntitySet& ContextsExtensions::GetEntitiesWithEngineInstanceId(GameContext& context,
                                                                                 std::int32_t EngineInstanceID) {
  return context.GetEntityIndex<Multi<std::int32_t>>(Contexts::EngineInstanceId).GetEntities(EngineInstanceID);
}

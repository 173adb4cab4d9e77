/*
 * Builds the four contexts, keeps the shared root and registers the indices that find Game
 * entities by key. Each index pairs a group, which decides the entities it covers, with a lambda
 * that draws the key from the component handed to it. The lookups in ContextsExtensions rely on
 * the names and index types used here.
 */
#include "model/Contexts.h"

#include "engine/ecs/EntityIndex.h"
#include "engine/ecs/PrimaryEntityIndex.h"
#include "model/generated/GameMatcher.h"

namespace {

using Engine::Ecs::IComponent;

// The cast is unchecked, so TComponent must be the component kind that the index's group matches.
template <class TComponent>
const TComponent& As(IComponent* component) {
  // The framework passes the instance of the index's own kind (the new one on add, the old one on
  // removal), so the key follows the change rather than the entity's current component.
  return *static_cast<const TComponent*>(component);
}

}  // namespace

std::unique_ptr<Contexts> Contexts::_sharedInstance;

Contexts::Contexts()
    : _action(std::make_unique<ActionContext>()),
      _game(std::make_unique<GameContext>()),
      _input(std::make_unique<InputContext>()),
      _signal(std::make_unique<SignalContext>()) {
  // Runs in the body because it needs _game, which the initialiser list has built by then.
  InitializeEntityIndices();
}

Contexts& Contexts::sharedInstance() {
  if (_sharedInstance == nullptr) _sharedInstance = std::make_unique<Contexts>();
  return *_sharedInstance;
}

// References taken from the old root dangle afterwards. Passing null empties the slot, and the
// next read makes a new root.
void Contexts::sharedInstance(std::unique_ptr<Contexts> root) { _sharedInstance = std::move(root); }

std::array<Engine::Ecs::IContext*, 4> Contexts::allContexts() {
  // The pointers are borrowed; the root keeps ownership.
  return {_action.get(), _game.get(), _input.get(), _signal.get()};
}

void Contexts::Reset() {
  for (Engine::Ecs::IContext* context : allContexts()) context->Reset();
}

void Contexts::InitializeEntityIndices() {
  using Engine::Ecs::EntityIndex;
  using Engine::Ecs::PrimaryEntityIndex;
  namespace Components = Ecs::Game::Components;
  GameContext& context = game();

  // A primary index maps a key to a single entity, so two entities must not hold the same card key
  // at once.
  context.AddEntityIndex(std::make_unique<PrimaryEntityIndex<GameEntity, Core::Cards::CardKey>>(
      CardKey, context.GetGroup(GameMatcher::CardKey()),
      [](GameEntity*, IComponent* component) { return As<Components::CardKeyComponent>(component).Value; }));
  // Many entities can share one owner, hence the index that keeps a set for each key.
  context.AddEntityIndex(std::make_unique<EntityIndex<GameEntity, Utils::Uid>>(
      Owner, context.GetGroup(GameMatcher::Owner()),
      [](GameEntity*, IComponent* component) { return As<Components::OwnerComponent>(component).Uid; }));
  context.AddEntityIndex(std::make_unique<PrimaryEntityIndex<GameEntity, std::int32_t>>(
      RoundNumber, context.GetGroup(GameMatcher::RoundNumber()),
      [](GameEntity*, IComponent* component) { return As<Components::RoundNumber>(component).Value; }));
  context.AddEntityIndex(std::make_unique<PrimaryEntityIndex<GameEntity, Utils::Uid>>(
      Uid, context.GetGroup(GameMatcher::Uid()),
      [](GameEntity*, IComponent* component) { return As<Components::UidComponent>(component).Value; }));
  context.AddEntityIndex(std::make_unique<EntityIndex<GameEntity, std::int32_t>>(
      EngineInstanceId, context.GetGroup(GameMatcher::EngineInstanceId()),
      [](GameEntity*, IComponent* component) {
        return As<Components::EngineInstanceIdComponent>(component).EngineInstanceID;
      }));
}

/*
 * Turns a finished touch into commands for the card in hand. A pointer-up entity that passes the
 * filter is marked destroyed, then a ray cast from its position decides the outcome. A hit on a
 * card, foundation or stack layer raises CardPlay commands in the action context; CardPlaySystem
 * judges the move itself.
 */
#include "rules/input/PointerUpSystem.h"

#include "engine/core/SceneObject.h"
#include "model/generated/InputMatcher.h"
#include "rules/utils/EcsCardUtils.h"
#include "rules/utils/GameExtensions.h"
#include "rules/utils/Layers.h"

namespace Ecs {

// The base is built before the members, so input is read here just for the trigger and is not
// stored.
PointerUpSystem::PointerUpSystem(std::shared_ptr<InputContext> input, std::shared_ptr<GameContext> game,
                                 std::shared_ptr<ActionContext> action,
                                 std::shared_ptr<Shell::IGameSettingsBase> /*gameSettings*/)
    : ReactiveSystem(GetTrigger(*input)), _game(std::move(game)), _action(std::move(action)) {}

std::unique_ptr<Engine::Ecs::Collector<InputEntity>> PointerUpSystem::GetTrigger(InputContext& context) {
  return context.CreateCollector(InputMatcher::PointerUp());
}

bool PointerUpSystem::Filter(InputEntity* entity) {
  // Without a camera entity the release is dropped before Execute, and so before any ray is cast.
  return _game->cameraEntity() != nullptr && entity->hasPointerUp() && !entity->isDestroyed();
}

void PointerUpSystem::Execute(std::vector<InputEntity*>& entities) {
  for (InputEntity* entity : entities) {
    // Marked first, so the early exits below still leave the release consumed.
    entity->isDestroyed(true);
    GameEntity* playingCard = Utils::EcsCardUtils::GetPlayingCard(*_game);
    if (playingCard == nullptr) continue;
    // The table may have changed under the held card (a draw renumbered the upper deck); a card
    // that can no longer be played goes back as a refused drop does.
    if (!Utils::EcsCardUtils::CanStillPlay(*playingCard)) {
      Utils::EcsCardUtils::ProcessOnDraggedCardAction(*playingCard, playingCard->startPosition()->Value, *_action, false);
      continue;
    }
    const auto hit = Utils::GameExtensions::CastRay(*_game, entity->pointerUp()->Position);
    if (!hit) continue;
    const int layer = hit->sceneObject->layer();
    if (layer == Views::Layers::CardLayer() || layer == Views::Layers::FoundationLayer() ||
        layer == Views::Layers::StackLayer()) {
      // The view may hold the played card itself, which CardPlaySystem treats as a tap.
      for (GameEntity* target : Utils::GameExtensions::HitEntities(*_game, *hit)) {
        _action->CreateEntity()->AddCardPlay(target, true);
      }
    } else {
      Utils::EcsCardUtils::ProcessOnDraggedCardAction(*playingCard, playingCard->startPosition()->Value, *_action, false);
    }
  }
}

}  // namespace Ecs

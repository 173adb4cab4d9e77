/*
 * Handles a touch going down on the table. Execute uses up each request and passes its screen
 * point to ProcessAction, which casts a ray and chooses by the layer of the object hit: a card,
 * the deck or the bare table. PickUp marks the lead card and ties its riders to it, which
 * DragSystem and EndDragCardSystem later rely on. CreateShower keeps the idle timer that asks for
 * the move highlight.
 */
#include "rules/input/PointerDownSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "model/ContextsExtensions.h"
#include "model/generated/GameMatcher.h"
#include "model/generated/InputMatcher.h"
#include "rules/utils/EcsCardUtils.h"
#include "rules/utils/GameExtensions.h"
#include "rules/utils/Layers.h"
#include "shell/GameSignals.h"

namespace Ecs {

// The help delay is read once here, so a later change to the setting does not reach this system.
PointerDownSystem::PointerDownSystem(std::shared_ptr<InputContext> input, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                     std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action,
                                     std::shared_ptr<Shell::IGameSettingsBase> gameSettings)
    : ReactiveSystem(GetTrigger(*input)),
      _game(std::move(game)),
      _signalBus(std::move(signalBus)),
      _action(std::move(action)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))),
      _disposable(Engine::Rx::Disposable::Empty()),
      _timeForHelp(gameSettings->Settings()->TimeForHelp) {}

PointerDownSystem::~PointerDownSystem() { _disposable->Dispose(); }

std::unique_ptr<Engine::Ecs::Collector<InputEntity>> PointerDownSystem::GetTrigger(InputContext& context) {
  return context.CreateCollector(InputMatcher::PointerDown());
}

bool PointerDownSystem::Filter(InputEntity* entity) {
  return _game->cameraEntity() != nullptr && entity->hasPointerDown() && !entity->isDestroyed();
}

void PointerDownSystem::Execute(std::vector<InputEntity*>& entities) {
  for (InputEntity* entity : entities) {
    entity->isDestroyed(true);
    const glm::vec2 position = entity->pointerDown()->Position;
    ProcessAction(glm::vec3(position.x, position.y, 0.0F));
  }
}

void PointerDownSystem::ProcessAction(const glm::vec3& actionPos) {
  const auto hit = Utils::GameExtensions::CastRay(*_game, glm::vec2(actionPos.x, actionPos.y));
  // A touch that hits nothing leaves the hint and the idle timer as they were.
  if (!hit) return;
  _action->CreateEntity()->ReplaceHint(false);
  CreateShower();
  const int layer = hit->sceneObject->layer();
  if (layer == Views::Layers::CardLayer()) {
    for (GameEntity* entity : Utils::GameExtensions::HitEntities(*_game, *hit)) {
      if (!entity->hasCardKey()) continue;
      GameEntity* card = ContextsExtensions::GetEntityWithCardKey(*_game, entity->cardKey()->Value);
      // Nothing is picked up while any card still moves, is held, or still waits to be set down
      // at the end of a drag: two holds at once would each lay their riders on the other's pile.
      if (Utils::EcsCardUtils::HasDraggedCards(*_game) || Utils::EcsCardUtils::GetPlayingCard(*_game) != nullptr ||
          Utils::EcsCardUtils::HasChildCards(*_game)) {
        continue;
      }
      PickUp(*card);
    }
  }
  if (layer == Views::Layers::DeckLayer()) _action->CreateEntity()->isPlayDeck(true);
  if (layer == Views::Layers::TableLayer()) _signalBus->Fire(Shell::Signals::SignalOpenInGameMenu{});
}

void PointerDownSystem::PickUp(GameEntity& card) {
  card.isPlaying(true);
  // Outside a stack the card goes alone, with no riders.
  if (!card.isInStack()) return;
  // The marks set in this loop are not part of the group's matcher, so the group keeps its members
  // while it is walked.
  for (GameEntity* other : *_cards) {
    // Riders share the lead's owner and lie above it: in a pile with indices 0 to 5, picking up 3
    // takes 4 and 5 along and leaves 0 to 2.
    if (other->owner()->Uid != card.owner()->Uid || other->orderIndex()->Value <= card.orderIndex()->Value) continue;
    // Set inside the loop, so a top card with nothing above it does not get the mark.
    card.isChildCards(true);
    other->ReplaceParent(card.cardKey()->Value);
    // The riders then move with the lead's transform, so DragSystem need only steer the lead.
    if (other->hasTransform() && card.hasTransform()) other->transform()->Value->SetParent(card.transform()->Value, true);
    other->isDragged(true);
  }
}

// Ends the earlier timer first, so one countdown runs at a time. With a delay of 10, touches at 0
// and 4 lead to a single ShowMove(true) at 14 and none at 10.
void PointerDownSystem::CreateShower() {
  _disposable->Dispose();
  _action->CreateEntity()->ReplaceShowMove(false);
  _disposable = Engine::Rx::Observable::Timer(_timeForHelp).Subscribe([this](const std::int64_t&) {
    _disposable->Dispose();
    _action->CreateEntity()->ReplaceShowMove(true);
  });
}

}  // namespace Ecs

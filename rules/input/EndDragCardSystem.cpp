#include "rules/input/EndDragCardSystem.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "model/ContextsExtensions.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/EcsCardUtils.h"

namespace Ecs {

EndDragCardSystem::EndDragCardSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action,
                                     std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                                     std::shared_ptr<Shell::IPlayerSettingsService> playerSettings)
    : ReactiveSystem(GetTrigger(*action)),
      _game(std::move(game)),
      _action(std::move(action)),
      _gameSettings(std::move(gameSettings)),
      _playerSettings(std::move(playerSettings)),
      _cards(&_game->GetGroup(
          GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::Parent()}).NoneOf({GameMatcher::Destroyed()}))) {}

EndDragCardSystem::~EndDragCardSystem() {
  for (const auto& timer : _disposable) timer->Dispose();
}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> EndDragCardSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::EndDragCard());
}

bool EndDragCardSystem::Filter(ActionEntity* entity) { return entity->hasEndDragCard() && !entity->isDestroyed(); }

bool EndDragCardSystem::horiz() const { return Shell::IsLandscape(_playerSettings->Settings()->OrientationType); }

void EndDragCardSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    _disposable.push_back(Engine::Rx::Observable::TimerFrame(1).Subscribe([this, command](const std::int64_t&) {
      command->isDestroyed(true);
      CardParentOff(*command);
    }));
  }
}

void EndDragCardSystem::CardParentOff(ActionEntity& action) {
  GameEntity* lead = ContextsExtensions::GetEntityWithUid(*_game, action.endDragCard()->CardUid);
  // A lead card gone with its round leaves nothing to settle.
  if (lead == nullptr || lead->isDragged()) return;
  GameEntity* owner = ContextsExtensions::GetEntityWithUid(*_game, lead->owner()->Uid);
  GameEntity* anchor = owner != nullptr && owner->hasLastCard()
                           ? ContextsExtensions::GetEntityWithCardKey(*_game, owner->lastCard()->Value)
                           : nullptr;
  _cards->GetEntities(_buffer);
  std::vector<int> orders;
  for (GameEntity* card : _buffer) orders.push_back(card->orderIndex()->Value);
  std::sort(orders.begin(), orders.end());
  lead->isChildCards(false);
  int k = 1;
  for (const int order : orders) {
    const auto it = std::find_if(_buffer.begin(), _buffer.end(),
                                 [order](GameEntity* card) { return card->orderIndex()->Value == order; });
    if (it == _buffer.end()) continue;
    GameEntity* card = *it;
    if (card->hasTransform() && card->transform()->Value != nullptr) card->transform()->Value->SetParent(nullptr, true);
    card->isDragged(false);
    if (card->hasParent()) card->RemoveParent();
    if (card->owner()->Uid == lead->owner()->Uid) continue;
    const bool glides = lead->hasTargetTransform();
    glm::vec3 place;
    if (glides) {
      place = lead->targetTransform()->Value.Position + Utils::EcsCardUtils::StackOffset(*_gameSettings->Settings(), horiz(), k);
    } else if (card->hasTransform() && card->transform()->Value != nullptr) {
      place = card->transform()->Value->position();
    } else {
      place = card->position()->Value;
    }
    const Core::Utils::TransformInfo rest(place, glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
    card->ReplaceStartPosition(rest);
    if (glides) {
      card->ReplaceTargetTransform(rest);
    } else {
      card->ReplacePosition(place);
    }
    card->ReplaceOwner(owner->uid()->Value);
    card->ReplaceOrderIndex(anchor->orderIndex()->Value + k);
    owner->ReplaceLastCard(card->cardKey()->Value);
    ++k;
    _buffer.erase(it);
  }
  _buffer.clear();
}

}  // namespace Ecs

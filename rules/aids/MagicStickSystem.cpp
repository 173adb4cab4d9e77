/*
 * Plays a hidden card for the player and closes the gap it leaves in its stack. A MagicStick
 * command runs Execute, SetCard and SetPlayCard in one go; the rest waits on a frame timer, which
 * calls SetOffsetToCardsInStack, empties the undo history and closes the blocking window. Both
 * halves run inside _blockScreens.Step, and what passes between them is a uid and an order index,
 * not an entity pointer. Timers and tweens are kept in members so that Dispose can stop them.
 */
#include "rules/aids/MagicStickSystem.h"

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "model/ContextsExtensions.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/EcsCardUtils.h"
#include "rules/utils/GameExtensions.h"
#include "ui/framework/SignalExtensions.h"

namespace Ecs {

// The collector is built from action before the members take the pointers over, and the groups are
// asked of _game because game is already moved from by then.
MagicStickSystem::MagicStickSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                                   std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                                   std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                                   std::shared_ptr<Shell::ISaverGameService> saverGameService,
                                   std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                   std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _gameSettings(std::move(gameSettings)),
      _playerSettings(std::move(playerSettings)),
      _saverGameService(std::move(saverGameService)),
      _signalBus(std::move(signalBus)),
      _firebaseHandler(std::move(firebaseHandler)),
      _stackCards(&_game->GetGroup(
          GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InStack()}).NoneOf({GameMatcher::Destroyed()}))),
      _stacks(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}))),
      _founds(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> MagicStickSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::MagicStick());
}

bool MagicStickSystem::Filter(ActionEntity* entity) { return entity->isMagicStick() && !entity->isDestroyed(); }

bool MagicStickSystem::horiz() const { return Shell::IsLandscape(_playerSettings->Settings()->OrientationType); }

void MagicStickSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    // Marked first, so that Filter turns the command away if it is collected again.
    command->isDestroyed(true);
    _blockScreens.Opened();
    _blockScreens.Step([this] {
      _firebaseHandler->WandButton();
      SetCard();
    });
  }
}

void MagicStickSystem::Keep(const Engine::Tween::TweenPtr& tween) {
  // Finished tweens are dropped on each call, so the list does not grow with every stick.
  std::erase_if(_tweens, [](const Engine::Tween::TweenPtr& kept) { return !kept->IsActive(); });
  _tweens.push_back(tween);
}

void MagicStickSystem::Dispose() {
  _disposable.DisposeAll();
  for (const auto& tween : _tweens) tween->Kill();
  _tweens.clear();
}

void MagicStickSystem::SetCard() {
  // The stick plays a card of its own choosing; one the player holds goes back first.
  Utils::EcsCardUtils::EndHold(*_game, *_gameSettings->Settings(), horiz());
  GameEntity* card = Utils::GameExtensions::GetStickCard(*_stackCards, *_stacks, *_founds);
  if (card == nullptr) {
    // Nothing is played, so nothing else would ever give the player the table back.
    _blockScreens.Close();
    return;
  }
  SetPlayCard(*card);
}

void MagicStickSystem::SetPlayCard(GameEntity& card) {
  // The old stack is kept by uid and looked up when the gap closes.
  const ::Utils::Uid backOwner = card.owner()->Uid;
  // Owner and order are read before the play is raised, since the play moves the card elsewhere.
  const int index = card.orderIndex()->Value;
  card.isPlaying(true);
  card.isAvailable(true);
  card.isFrontUp(true);
  _action->CreateEntity()->AddCardPlay(&card, false);
  _disposable.AfterFrames(GapFrames, [this, backOwner, index] {
    _blockScreens.Step([this, backOwner, index] {
      // If the stack is gone, only the slide is skipped: the history is still emptied and the
      // window still closed.
      if (GameEntity* owner = ContextsExtensions::GetEntityWithUid(*_game, backOwner)) {
        SetOffsetToCardsInStack(*owner, index);
      }
      _saverGameService->RemoveAllMoves();
      _blockScreens.Close();
    });
  });
}

void MagicStickSystem::SetOffsetToCardsInStack(GameEntity& owner, int index) {
  const Shell::GameSettings& settings = *_gameSettings->Settings();
  const float z = settings.PutOnTableZThreshold;
  const float y = settings.PutOnTableYThreshold;
  // One step back along the stack is +z in landscape and -x in portrait; y is added in both.
  const glm::vec3 offset = horiz() ? glm::vec3(0.0F, y, z) : glm::vec3(-z, y, 0.0F);
  ContextsExtensions::GetEntitiesWithOwner(*_game, owner.uid()->Value).CopyTo(_buffer);
  for (GameEntity* card : _buffer) {
    // Say the played card had order 2: orders 0 and 1 stay put, 3 and 4 become 2 and 3.
    if (card->orderIndex()->Value <= index) continue;
    // Changed in place: no listener is to hear of the new order.
    card->orderIndex()->Value -= 1;
    const glm::vec3 place = card->position()->Value + offset;
    // The start position takes the final place at once, while the position itself glides there
    // over SlideSeconds.
    card->ReplaceStartPosition(Core::Utils::TransformInfo(place, glm::quat(1.0F, 0.0F, 0.0F, 0.0F)));
    Keep(Utils::EcsCardUtils::TweenPosition(_game, *card, place, SlideSeconds));
  }
  _buffer.clear();
}

}  // namespace Ecs

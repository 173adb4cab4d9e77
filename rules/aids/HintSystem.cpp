/*
 * Shows possible moves by tweening raised copies of cards, called ghosts, while the cards' own
 * views stay put. A Hint command makes Execute either stop the show or fill _hints and call
 * ShowNext. That takes the first move and SetViewCard sends a ghost to its target; on completion
 * the ghost is destroyed and ShowNext runs again. Once the list is empty, SetViewDeck plays a last
 * ghost for the deck. _viewObject marks a running show and _hintView holds its tween.
 */
#include "rules/aids/HintSystem.h"

#include <glm/vec3.hpp>

#include "engine/core/BoxCollider.h"
#include "engine/core/Transform.h"
#include "engine/core/TweenTargets.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "model/ContextsExtensions.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/GameExtensions.h"

namespace Ecs {
namespace {

const glm::vec3 Up(0.0F, HintSystem::Lift, 0.0F);

}  // namespace

// The base reads *action before that pointer is moved from. The groups go through the member
// _game, since the parameter is empty by then, so _game must be declared ahead of them.
HintSystem::HintSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                       std::shared_ptr<Shell::IGameSettingsBase> settings,
                       std::shared_ptr<Shell::IPlayerSettingsService> playerSettingsService,
                       std::shared_ptr<Engine::Core::Engine> engine)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _settings(std::move(settings)),
      _playerSettingsService(std::move(playerSettingsService)),
      _engine(std::move(engine)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))),
      _stacks(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}))),
      _founds(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> HintSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::Hint());
}

bool HintSystem::Filter(ActionEntity* entity) { return entity->hasHint() && !entity->isDestroyed(); }

bool HintSystem::horiz() const { return Shell::IsLandscape(_playerSettingsService->Settings()->OrientationType); }

void HintSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    // Marks the command as spent; Filter turns away commands marked so.
    command->isDestroyed(true);
    if (!command->hint()->Show) {
      MakeDispose();
      return;
    }
    // A second request while a ghost is out leaves the running show alone.
    if (_viewObject) return;
    _hints = Utils::GameExtensions::GetAvailableMoves(*_game, *_cards, *_stacks, *_founds);
    ShowNext();
  }
}

void HintSystem::MakeDispose() {
  // The tween is stopped before its ghost is destroyed, since it moves that ghost's transform.
  if (_hintView) _hintView->Kill();
  _hintView = nullptr;
  _hints.clear();
  DestroyGhost();
}

void HintSystem::DestroyGhost() {
  if (Engine::Core::SceneObject* ghost = _viewObject.Get()) _engine->Destroy(*ghost);
  _viewObject = nullptr;
}

void HintSystem::ShowNext() {
  // When the search found no moves at all, the deck is the only hint shown.
  if (_hints.empty()) {
    SetViewDeck();
    return;
  }
  // A copy, since a reference to the front would not survive the erase below.
  const Core::Utils::Hint hint = _hints.front();
  _hints.erase(_hints.begin());
  GameEntity* playEntity = ContextsExtensions::GetEntityWithUid(*_game, hint.ToPlay);
  GameEntity* moveToEntity = ContextsExtensions::GetEntityWithUid(*_game, hint.MoveTo);
  if (playEntity == nullptr || moveToEntity == nullptr) {
    // The table the moves were searched on is gone.
    _hints.clear();
    return;
  }
  SetViewCard(*playEntity, *moveToEntity);
}

// Copies the card's view object, places the copy Lift above the original and returns it, or null
// when the card has no view to copy.
Engine::Core::SceneObject* HintSystem::Ghost(GameEntity& card, Engine::Core::Transform* parent) {
  if (!card.hasTransform() || card.transform()->Value == nullptr) return nullptr;
  const Engine::Core::Transform& view = *card.transform()->Value;
  Engine::Core::SceneObject& copy = _engine->Instantiate(view.sceneObject());
  copy.transform().position(view.position() + Up);
  if (parent != nullptr) copy.transform().SetParent(parent, true);
  // The copy's own colliders are switched off so that it cannot be hit in place of the real cards.
  for (Engine::Core::BoxCollider* collider : copy.GetComponents<Engine::Core::BoxCollider>()) collider->enabled(false);
  return &copy;
}

void HintSystem::SetViewCard(GameEntity& playEntity, GameEntity& moveToEntity) {
  if (!playEntity.hasCardKey()) {
    // With the list cleared and no tween started, the show ends here, without the deck's ghost.
    _hints.clear();
    return;
  }
  const float z = moveToEntity.isInStack() ? _settings->Settings()->PutOnTableZThreshold : 0.0F;
  Engine::Core::SceneObject* ghost = Ghost(playEntity, nullptr);
  if (ghost == nullptr) {
    _hints.clear();
    return;
  }
  ghost->name(GhostName);
  // From here on Execute sees a running show and ignores further show requests.
  _viewObject = ghost;
  const int order = playEntity.orderIndex()->Value;
  // The cards above the played one travel with it: for order 3, the owner's available cards of
  // orders 4 and 5 become children of the ghost and need no tween of their own.
  for (GameEntity* card : ContextsExtensions::GetEntitiesWithOwner(*_game, playEntity.owner()->Uid)) {
    if (card->isAvailable() && card->hasOrderIndex() && card->orderIndex()->Value > order) {
      static_cast<void>(Ghost(*card, &ghost->transform()));
    }
  }
  // A target lying in a stack gets the extra offset z. With z = 0.5, a target at x = 2, z = 5
  // gives z = 4.5 in landscape and x = 2.5 in portrait.
  const glm::vec3 destination =
      moveToEntity.position()->Value + (horiz() ? glm::vec3(0.0F, Lift, -z) : glm::vec3(z, Lift, 0.0F));
  Engine::Tween::SequencePtr sequence = Engine::Tween::Sequence::Create();
  sequence->Append(Engine::Tween::Move(Engine::Core::TweenTargets::Of(ghost->transform()), destination, MoveSeconds));
  sequence->OnComplete([this] {
    // Must come before ShowNext, which stores the next ghost in _viewObject and would lose this
    // one.
    DestroyGhost();
    ShowNext();
  });
  _hintView = sequence;
}

void HintSystem::SetViewDeck() {
  GameEntity* deck = _game->deckEntity();
  if (deck == nullptr) return;
  GameEntity* hidden = nullptr;
  // The first face-down card found stands for the deck; when there is none, nothing is shown.
  for (GameEntity* card : ContextsExtensions::GetEntitiesWithOwner(*_game, deck->uid()->Value)) {
    if (!card->isFrontUp()) {
      hidden = card;
      break;
    }
  }
  if (hidden == nullptr) return;
  Engine::Core::SceneObject* ghost = Ghost(*hidden, nullptr);
  if (ghost == nullptr) return;
  ghost->name(GhostName);
  _viewObject = ghost;
  // The ghost is already lifted, so no Lift is added here. From z = 1 it goes to 3 in landscape
  // and to -0.5 in portrait.
  const glm::vec3 end = ghost->transform().position() + (horiz() ? glm::vec3(0.0F, 0.0F, 2.0F) : glm::vec3(0.0F, 0.0F, -1.5F));
  Engine::Tween::SequencePtr sequence = Engine::Tween::Sequence::Create();
  sequence->Append(Engine::Tween::Move(Engine::Core::TweenTargets::Of(ghost->transform()), end, MoveSeconds));
  // ShowNext is not called here: it would find the list empty and play the deck's ghost again
  // without end.
  sequence->OnComplete([this] { DestroyGhost(); });
  _hintView = sequence;
}

}  // namespace Ecs

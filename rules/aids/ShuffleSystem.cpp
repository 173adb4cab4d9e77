/*
 * Runs the shuffle as a chain of callbacks, one animation starting the next. Execute slides the
 * face-up runs aside with MoveCards; its completion starts MoveToDeck, which sends one card and
 * calls itself again on arrival; when it finds no more, MoveBackToStack deals new cards and sets a
 * frame timer, whose callback slides the runs back and closes the window. Each link runs inside
 * _blockScreens.Step. The order matters: the redeal counts the hidden cards by the gaps they left,
 * so it needs them gone from the stacks first.
 */
#include "rules/aids/ShuffleSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TweenTargets.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "model/ContextsExtensions.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/EcsCardUtils.h"
#include "ui/framework/SignalExtensions.h"

namespace Ecs {
namespace {

const glm::quat Identity(1.0F, 0.0F, 0.0F, 0.0F);

}  // namespace

ShuffleSystem::ShuffleSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                             std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                             std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                             std::shared_ptr<Shell::ISaverGameService> saverGameService,
                             std::shared_ptr<Engine::Di::SignalBus> signalBus,
                             std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler,
                             std::shared_ptr<Engine::Core::Engine> engine)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _gameSettings(std::move(gameSettings)),
      _playerSettings(std::move(playerSettings)),
      _saverGameService(std::move(saverGameService)),
      _signalBus(std::move(signalBus)),
      _firebaseHandler(std::move(firebaseHandler)),
      _engine(std::move(engine)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))),
      _cardsInDeck(&_game->GetGroup(
          GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InDeck()}).NoneOf({GameMatcher::Destroyed()}))),
      _stacks(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> ShuffleSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::Shuffle());
}

bool ShuffleSystem::Filter(ActionEntity* entity) { return entity->isShuffle() && !entity->isDestroyed(); }

bool ShuffleSystem::horiz() const { return Shell::IsLandscape(_playerSettings->Settings()->OrientationType); }

void ShuffleSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    _blockScreens.Opened();
    _blockScreens.Step([this] {
      _firebaseHandler->ShuffleButton();
      EndHold();
      MoveCards(SlideOffset, [this] { MoveToDeck(); });
    });
  }
}

void ShuffleSystem::Keep(const Engine::Tween::TweenPtr& tween) {
  std::erase_if(_tweens, [](const Engine::Tween::TweenPtr& kept) { return !kept->IsActive(); });
  _tweens.push_back(tween);
}

void ShuffleSystem::Dispose() {
  _disposable->Dispose();
  for (const auto& tween : _tweens) tween->Kill();
  _tweens.clear();
}

// The views are hung on a temporary carrier object, so one tween moves them together and no card's
// position component changes.
void ShuffleSystem::MoveCards(float offsetValue, std::function<void()> onComplete) {
  Engine::Core::SceneObject& carrier = _engine->CreateObject("ShuffleCarrier");
  _parent = &carrier;
  const glm::vec3 p = carrier.transform().position();
  // With an offset of 3 the runs go 3 units along -z in landscape or along +x in portrait; -3
  // brings them back the same way.
  const glm::vec3 end = horiz() ? p + glm::vec3(0.0F, 0.0F, -offsetValue) : p + glm::vec3(offsetValue, 0.0F, 0.0F);

  _slideBuffer.clear();
  for (GameEntity* stack : *_stacks) {
    if (!stack->hasLastCard()) continue;
    const ContextsExtensions::EntitySet& owned = ContextsExtensions::GetEntitiesWithOwner(*_game, stack->uid()->Value);
    // A stack whose bottom card lies face up hides nothing; one that owns no card neither.
    bool accepted = false;
    // Each card overwrites the flag, and the break keeps a false one. A stack with orders 0 and 1
    // hidden and 2 face up passes; one whose order 0 is available fails, whichever place that card
    // has in the set.
    for (GameEntity* card : owned) {
      accepted = !(card->orderIndex()->Value == 0 && card->isAvailable());
      if (!accepted) break;
    }
    if (accepted) _slideBuffer.insert(_slideBuffer.end(), owned.begin(), owned.end());
  }
  for (GameEntity* card : _slideBuffer) {
    // The hidden cards of an accepted stack are gathered too, but stay put here, as do cards with
    // no view linked.
    if (!card->isAvailable() || !card->hasLink()) continue;
    if (Engine::Core::Transform* view = card->link()->View->Transform()) view->SetParent(&carrier.transform(), true);
  }
  _slideBuffer.clear();

  Engine::Tween::TweenPtr slide = Engine::Tween::Move(Engine::Core::TweenTargets::Of(carrier.transform()), end, SlideSeconds);
  slide->OnComplete([this, &carrier, onComplete = std::move(onComplete)] {
    _blockScreens.Step([this, &carrier, &onComplete] {
      // Detaching shortens the child list, so the last child is taken until none is left. Only
      // then is the carrier destroyed and the next step started.
      Engine::Core::Transform& transform = carrier.transform();
      while (transform.childCount() > 0) transform.GetChild(transform.childCount() - 1)->SetParent(nullptr, true);
      _engine->Destroy(carrier);
      if (_parent == &carrier) _parent = nullptr;
      if (onComplete) onComplete();
    });
  });
  Keep(slide);
}

void ShuffleSystem::EndHold() {
  Utils::EcsCardUtils::EndHold(*_game, *_gameSettings->Settings(), horiz());
}

void ShuffleSystem::MoveToDeck() {
  EndHold();
  GameEntity* next = nullptr;
  for (GameEntity* card : *_cards) {
    _moveToDeckComplete = true;
    if ((!card->isFrontUp() && card->isInStack()) || card->isInUpperDeck()) {
      _moveToDeckComplete = false;
      next = card;
      break;
    }
  }
  if (next == nullptr) {
    MoveBackToStack();
    return;
  }
  GameEntity* deck = _game->deckEntity();
  if (next->isInUpperDeck()) {
    next->isInUpperDeck(false);
    next->isFrontUp(false);
    next->isAvailable(false);
  } else {
    // A hidden stack card is face down already, so only its pile changes. Either branch clears the
    // flag that got the card picked, so the next search passes it over and the chain can end.
    next->isInStack(false);
  }
  next->isInDeck(true);
  // The order index is left as it was: the deck draws by group order, not by it.
  next->ReplaceOwner(deck->uid()->Value);
  const glm::vec3 deckPosition = deck->position()->Value;
  Engine::Tween::TweenPtr trip = Utils::EcsCardUtils::TweenPosition(_game, *next, deckPosition, CardSeconds);
  // The next card leaves when this one arrives: at 0.07 seconds each, 20 cards take about 1.4
  // seconds.
  trip->OnComplete([this] { _blockScreens.Step([this] { MoveToDeck(); }); });
  Keep(trip);
  next->ReplaceStartPosition(Core::Utils::TransformInfo(deckPosition, Identity));
}

void ShuffleSystem::MoveBackToStack() {
  EndHold();
  _cardsInDeck->GetEntities(_inDeckBuffer);
  const Shell::GameSettings& settings = *_gameSettings->Settings();
  for (GameEntity* stack : *_stacks) {
    // With its hidden cards gone, the lowest order a stack still holds is how many it hid.
    std::int32_t n = std::numeric_limits<std::int32_t>::max();
    for (GameEntity* card : ContextsExtensions::GetEntitiesWithOwner(*_game, stack->uid()->Value)) {
      // If orders 0 to 2 were hidden and 3 and 4 face up, the lowest is now 3, and the loop below
      // deals orders 0, 1 and 2. An empty stack leaves n at the maximum, so the check on the last
      // card has to stop it.
      n = std::min(n, card->orderIndex()->Value);
    }
    if (n < 1 || !stack->hasLastCard()) continue;
    for (std::int32_t i = 0; i < n; ++i) {
      // Any card left in the deck may come, the last one of the buffer included.
      const int k = _engine->random().Range(0, static_cast<int>(_inDeckBuffer.size()));
      GameEntity* card = _inDeckBuffer.at(static_cast<std::size_t>(k));
      // Taken out of the buffer so that no card is dealt twice.
      _inDeckBuffer.erase(_inDeckBuffer.begin() + k);
      card->isInStack(true);
      card->isInDeck(false);
      card->ReplaceOwner(stack->uid()->Value);
      card->ReplaceOrderIndex(i);
      const glm::vec3 place = stack->position()->Value + Utils::EcsCardUtils::DealOffset(settings, horiz(), i);
      card->ReplaceStartPosition(Core::Utils::TransformInfo(place, Identity));
      Keep(Utils::EcsCardUtils::TweenPosition(_game, *card, place, CardSeconds));
    }
  }
  _inDeckBuffer.clear();
  // The dealt cards glide at the same time for 0.07 seconds; at 60 frames a second the pause of 10
  // frames lasts about 0.17, so they have landed before the runs slide back.
  _disposable = Engine::Rx::Observable::TimerFrame(PauseFrames).Subscribe([this](const std::int64_t&) {
    _blockScreens.Step([this] {
      _disposable->Dispose();
      // The runs are picked afresh: the redealt cards have filled the low orders again, so the
      // stacks that were dealt to pass the test in MoveCards once more.
      MoveCards(-SlideOffset, [this] {
        _saverGameService->RemoveAllMoves();
        _blockScreens.Close();
      });
    });
  });
}

}  // namespace Ecs

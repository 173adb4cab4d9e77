/*
 * Answers a restart command by clearing the finished round out of the game context and asking for
 * a new one. A matching command is marked destroyed and then handed on to one reset routine. That
 * routine goes from level count and ads, through table state and counters, to the stored data, and
 * requests the round last. The order matters at the end: the stored table has to be gone before a
 * round is set up, because CardInitializeSystem restores a valid one instead of dealing.
 */
#include "rules/round/RestartGameSystem.h"

#include "ads/AdRequest.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/GameExtensions.h"
#include "ui/framework/GameWindows.h"
#include "ui/framework/SignalExtensions.h"

namespace Ecs {

// The base class is built first, so GetTrigger still reads action before it is moved into _action.
// The groups are taken from the member _game, since the parameter is already empty by then; _game
// must therefore stay declared above them.
RestartGameSystem::RestartGameSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                                     std::vector<std::shared_ptr<ISystemDisposable>> disposables,
                                     std::shared_ptr<Shell::ISaverGameService> saverGameService,
                                     std::shared_ptr<Ads::IBannerWrapper> bannerWrapper,
                                     std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler,
                                     std::shared_ptr<Engine::Di::SignalBus> signalBus)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _disposables(std::move(disposables)),
      _saverGameService(std::move(saverGameService)),
      _bannerWrapper(std::move(bannerWrapper)),
      _firebaseHandler(std::move(firebaseHandler)),
      _signalBus(std::move(signalBus)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))),
      _foundations(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> RestartGameSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::RestartRound());
}

// A command marked destroyed can still be in the collector, so it is turned away here and restarts
// nothing twice.
bool RestartGameSystem::Filter(ActionEntity* entity) { return entity->isRestartRound() && !entity->isDestroyed(); }

void RestartGameSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    Restart();
  }
}

void RestartGameSystem::Restart() {
  _firebaseHandler->StartNewLevel();
  // Unlike the round start, only right after the first finished level.
  if (_firebaseHandler->CurrentLevel() == 1 && !_firebaseHandler->ShowedRate()) {
    _firebaseHandler->ShowRate();
    Ui::Framework::SignalExtensions::OpenWindow<Ui::Windows::RateAppWindow>(*_signalBus,
                                                                            Ui::Framework::EWindowLayer::Local);
  }
  _bannerWrapper->Show(std::make_shared<Ads::AdRequest>());
  if (_game->hasTrickCurrentCardSuit()) _game->RemoveTrickCurrentCardSuit();
  // The foundation entities live on into the next round. Only their LastCard goes, which would
  // otherwise still describe a card of the old round.
  for (GameEntity* foundation : *_foundations) {
    if (foundation->hasLastCard()) foundation->RemoveLastCard();
  }
  _game->ReplaceScore(0);
  _game->ReplaceTimer(::Utils::Timer::Zero());
  _game->ReplaceMoves(0);
  // Marked cards no longer match _cards, because its matcher leaves out Destroyed.
  Utils::GameExtensions::MarkDestroyed(*_cards, _buffer);
  // Stops work still pending from the old round, such as the delayed banner of
  // CardInitializeSystem.
  for (const auto& disposable : _disposables) disposable->MakeDispose();
  _saverGameService->RemoveCardInfo();
  _saverGameService->RemoveAllMoves();
  Utils::GameExtensions::RequestNewRound(*_action);
}

}  // namespace Ecs

/*
 * Opens play in a freshly built scene when a start command arrives. It shows the banner, clears
 * what an earlier round may have left, and then splits on the FirstStart setting: a first start
 * opens the tutorial with fresh records and requests no round, any later start requests one and
 * opens the HUD. Both branches meet again for the music, the round signal, the rating prompt and
 * the level count.
 */
#include "rules/round/StartNewGameSystem.h"

#include <limits>

#include "ads/AdRequest.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/spades/EcsGamerUtils.h"
#include "rules/utils/GameExtensions.h"
#include "shell/GameSignals.h"
#include "ui/framework/GameWindows.h"
#include "ui/framework/SignalExtensions.h"

namespace Ecs {

// GetTrigger reads action while the base class is being built, before the parameter is moved into
// its member. _cards is looked up through the member _game, which has to be initialized before it.
StartNewGameSystem::StartNewGameSystem(std::shared_ptr<Shell::IQarAudio> audio, std::shared_ptr<ActionContext> action,
                                       std::shared_ptr<GameContext> game,
                                       std::vector<std::shared_ptr<ISystemDisposable>> disposables,
                                       std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                       std::shared_ptr<Ui::Windows::ITouchpadViewController> touchpadViewController,
                                       std::shared_ptr<Shell::ISaverGameService> saverGameService,
                                       std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                                       std::shared_ptr<Ads::IBannerManager> bannerManager,
                                       std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler)
    : ReactiveSystem(GetTrigger(*action)),
      _audio(std::move(audio)),
      _action(std::move(action)),
      _game(std::move(game)),
      _disposables(std::move(disposables)),
      _signalBus(std::move(signalBus)),
      _touchpadViewController(std::move(touchpadViewController)),
      _saverGameService(std::move(saverGameService)),
      _playerSettings(std::move(playerSettings)),
      _bannerManager(std::move(bannerManager)),
      _firebaseHandler(std::move(firebaseHandler)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> StartNewGameSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::StartNewRound());
}

// Lets a command through only once: Execute marks it destroyed, and a marked one fails this test.
bool StartNewGameSystem::Filter(ActionEntity* entity) { return entity->isStartNewRound() && !entity->isDestroyed(); }

void StartNewGameSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    _bannerManager->Show(std::make_shared<Ads::AdRequest>());
    command->isDestroyed(true);
    StartRound();
  }
}

void StartNewGameSystem::StartRound() {
  using Ui::Framework::EWindowLayer;
  using Ui::Framework::SignalExtensions;

  _touchpadViewController->SetActive(true);
  // Counted in place: nobody listens to the round number.
  if (_game->hasGameRound()) {
    // The number goes up through the component itself, from 1 to 2 for example, without a Replace
    // call. A context that has no round yet starts at 1.
    _game->gameRound()->Value += 1;
  } else {
    _game->ReplaceGameRound(1);
  }
  if (_game->hasTrickCurrentCardSuit()) _game->RemoveTrickCurrentCardSuit();
  // Cards go before the piles of work are stopped and the gamers are reset, so the new round finds
  // no live card of an old one.
  Utils::GameExtensions::MarkDestroyed(*_cards, _buffer);
  for (const auto& disposable : _disposables) disposable->MakeDispose();
  Utils::EcsGamerUtils::ResetGamers(*_game);
  Utils::EcsGamerUtils::ClearGamersBidsAndHand(*_game);

  const std::shared_ptr<Shell::PlayerSettings> settings = _playerSettings->Settings();
  if (settings->FirstStart) {
    // Cleared and saved before the tutorial opens, so the next start takes the other branch even
    // if the tutorial is never finished.
    settings->FirstStart = false;
    _playerSettings->SaveSettings(settings);
    SignalExtensions::OpenWindow<Ui::Windows::TutorialWindow>(*_signalBus, EWindowLayer::Local);
    _saverGameService->RemoveTimeAndMovesInfo();
    auto record = std::make_shared<Shell::MovesAndTime>();
    // Both best values start at the top of their range, so a first result cannot lie above them:
    // 120 moves, for instance, is below 2147483647.
    record->BestTimer = ::Utils::Timer::Max();
    record->Moves = 0;
    record->BestMoves = std::numeric_limits<std::int32_t>::max();
    _saverGameService->SaveTimeMove(record);
    // With no stored table left, CardInitializeSystem has nothing to restore and deals the first
    // game.
    _saverGameService->RemoveCardInfo();
  } else {
    // The stored table is kept on this branch, unlike in RestartGameSystem, so a game that was
    // broken off can come back.
    Utils::GameExtensions::RequestNewRound(*_action);
    SignalExtensions::OpenWindow<Ui::Windows::GameHudWindow>(*_signalBus, EWindowLayer::Local);
  }

  _audio->PlayMusic(0);
  _signalBus->Fire(Shell::Signals::SignalRoundStart{});
  // Tested before StartNewLevel below, so this sees the level as it stood before the new round.
  // RestartGameSystem calls StartNewLevel first and tests afterwards, so the two conditions cannot
  // simply be swapped.
  if (_firebaseHandler->CurrentLevel() >= 1 && !_firebaseHandler->ShowedRate()) {
    _firebaseHandler->ShowRate();
    SignalExtensions::OpenWindow<Ui::Windows::RateAppWindow>(*_signalBus, EWindowLayer::Local);
  }
  _firebaseHandler->StartNewLevel();
}

}  // namespace Ecs

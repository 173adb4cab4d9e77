/*
 * Runs the win screen: plays the sound, fills the texts from the saver's records and starts the
 * next deal on a click. It computes no result itself, and a record changed while the screen is
 * open is not picked up. Next leaves the window, asks for an interstitial and then requests a new
 * round.
 */
#include "ui/windows/score/ScoreWindow.h"

#include "ads/AdRequest.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/windows/dialogs/DialogPanelView.h"

namespace Ui::Windows {

ScoreViewController::ScoreViewController(std::shared_ptr<ScoreView> view, std::shared_ptr<GameContext> game,
                                         std::shared_ptr<ActionContext> action, std::shared_ptr<Shell::IQarAudio> audio,
                                         std::shared_ptr<Ads::IInterstitialManager> interstitial,
                                         std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                         std::shared_ptr<Shell::ISaverGameService> saverGame)
    : UiController<ScoreView>(std::move(view)),
      _game(std::move(game)),
      _action(std::move(action)),
      _audio(std::move(audio)),
      _interstitial(std::move(interstitial)),
      _signalBus(std::move(signalBus)),
      _saverGame(std::move(saverGame)) {}

void ScoreViewController::Initialize() {
  if (View->mask) View->mask->SetActive(false);
  if (View->next) (void)View->next->onClick().Subscribe(View->CloseLatch().Guard([this] { Next(); }));
}

void ScoreViewController::OnShow() {
  _audio->PlayFx("Win");
  // The end-of-game rule saves both records before it opens the window; without them the texts
  // stay as the template has them.
  if (auto record = _saverGame->MovesAndTime()) {
    // A missing timer gives an empty text here, while the statistics window shows "0" for a
    // missing best time.
    Dialogs::SetText(View->time, record->Timer ? record->Timer->ToString() : std::string());
    Dialogs::SetText(View->bestTime, record->BestTimer ? record->BestTimer->ToString() : std::string());
    Dialogs::SetText(View->moves, std::to_string(record->Moves));
    Dialogs::SetText(View->bestMoves, record->BestMoves ? std::to_string(*record->BestMoves) : std::string());
  }
  // Checked apart from the times, so either group is filled even when the other is missing.
  if (auto totals = _saverGame->WinLoose()) {
    Dialogs::SetText(View->wins, std::to_string(totals->wins));
    Dialogs::SetText(View->defeats, std::to_string(totals->looses));
  }
}

void ScoreViewController::OnHide() {
  if (View->mask) View->mask->SetActive(false);
}

void ScoreViewController::Next() {
  Framework::SignalExtensions::BackWindow(*_signalBus, Framework::EWindowLayer::Local);
  _interstitial->Show(Ads::AdRequest::Empty());
  // A new entity carries the restart flag; no defeat is saved, unlike when a deal is given up.
  _action->CreateEntity()->isRestartRound(true);
}

}  // namespace Ui::Windows

/*
 * Handles the answer to the new-game question. Cancel only goes back from the local layer; OK asks
 * for an interstitial, closes the panel and leaves the restart to the close callback.
 */
#include "ui/windows/score/NewGamePopUpWindow.h"

#include "ads/AdRequest.h"
#include "ui/framework/SignalExtensions.h"

namespace Ui::Windows {

NewGamePopUpViewController::NewGamePopUpViewController(
    std::shared_ptr<NewGamePopUpView> view, std::shared_ptr<ActionContext> action,
    std::shared_ptr<Engine::Di::SignalBus> signalBus, std::shared_ptr<Ads::IInterstitialManager> interstitial,
    std::shared_ptr<Shell::ISaverGameService> saverGame, std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
    std::shared_ptr<Analytics::IFirebaseHandler> firebase)
    : UiController<NewGamePopUpView>(std::move(view)),
      _action(std::move(action)),
      _signalBus(std::move(signalBus)),
      _interstitial(std::move(interstitial)),
      _saverGame(std::move(saverGame)),
      _playerSettings(std::move(playerSettings)),
      _firebase(std::move(firebase)) {}

void NewGamePopUpViewController::Initialize() {
  auto& latch = View->CloseLatch();
  if (View->okButton) (void)View->okButton->onClick().Subscribe(latch.Guard([this] { Submit(); }));
  if (View->cancelButton)
    (void)View->cancelButton->onClick().Subscribe(latch.Guard(
        [bus = _signalBus] { Framework::SignalExtensions::BackWindow(*bus, Framework::EWindowLayer::Local); }));
  View->SetBodyScale(Dialogs::OrientationScale(*_playerSettings, PortraitScale));
}

// The analytics report, the restart request, the defeat and the step back all sit in the callback
// of View->Close, so none of them happens before it is called. The callback uses this, so the
// controller must still exist then.
void NewGamePopUpViewController::Submit() {
  _interstitial->Show(Ads::AdRequest::Empty());
  View->Close([this] {
    _firebase->LevelFinished();
    _action->CreateEntity()->isRestartRound(true);
    // Zero wins and one defeat are recorded for the deal given up.
    _saverGame->SaveWinLoose(0, 1);
    Framework::SignalExtensions::BackWindow(*_signalBus, Framework::EWindowLayer::Local);
  });
}

}  // namespace Ui::Windows

/*
 * Wires the rating stars and the close button to the controller's two exits. OnShow pauses the
 * game and opens the panel; each exit then reports to analytics, resumes the game and goes back
 * from the local layer. Both exits give back the pause taken in OnShow, so a new exit needs the
 * same Resume call.
 */
#include "ui/windows/rate/RateAppWindow.h"

#include "ui/framework/SignalExtensions.h"

namespace Ui::Windows {

RateAppViewController::RateAppViewController(std::shared_ptr<RateAppView> view,
                                             std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                             std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                                             std::shared_ptr<Shell::ISaverGameService> saverGame,
                                             std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action,
                                             std::shared_ptr<Analytics::IFirebaseHandler> firebase,
                                             std::shared_ptr<Engine::Core::Engine> engine,
                                             std::shared_ptr<RateAppSettings> settings)
    : UiController<RateAppView>(std::move(view)),
      _signalBus(signalBus),
      _playerSettings(std::move(playerSettings)),
      _saverGame(std::move(saverGame)),
      _firebase(std::move(firebase)),
      _engine(std::move(engine)),
      _settings(settings ? std::move(settings) : std::make_shared<RateAppSettings>()),
      _pause(std::move(game), std::move(action), std::move(signalBus)) {}

void RateAppViewController::Initialize() {
  View->SetScale(Dialogs::OrientationScale(*_playerSettings, PortraitScale));
  auto& latch = View->CloseLatch();
  const auto stars = View->Stars();
  // Star i is captured by value as i + 1, so the third button (i = 2) calls Rate(3); a null button
  // is skipped. The handlers use this, so the controller must outlive the clicks.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i])
      (void)stars[i]->onClick().Subscribe(latch.Guard([this, n = static_cast<int>(i) + 1] { Rate(n); }));
  if (View->CloseRateAppWindowButton)
    (void)View->CloseRateAppWindowButton->onClick().Subscribe(latch.Guard([this] { Close(); }));
}

void RateAppViewController::OnShow() {
  _pause.Pause();
  View->ShowPanel();
}

// The star count only reaches the analytics call: Rate(1) and Rate(5) open the same StoreUrl.
void RateAppViewController::Rate(int stars) {
  _engine->application().OpenURL(_settings->StoreUrl);
  _firebase->RateApp(stars);
  _pause.Resume();
  Framework::SignalExtensions::BackWindow(*_signalBus, Framework::EWindowLayer::Local);
}

void RateAppViewController::Close() {
  _firebase->CloseRate();
  _pause.Resume();
  Framework::SignalExtensions::BackWindow(*_signalBus, Framework::EWindowLayer::Local);
}

}  // namespace Ui::Windows

/*
 * Carries out or calls off a change of screen orientation. Initialize wires the two buttons
 * through the view's close latch to Submit and Cancel. Submit turns the screen, saves the new
 * orientation, clears the saved game through KeepOnlyTheBests and loads the splash scene, while
 * Cancel leaves the settings and the save as they are and goes back one window.
 */
#include "ui/windows/settings/OrientationPopUpWindow.h"

#include "shell/GameSignals.h"
#include "shell/settings/EOrientationType.h"
#include "ui/framework/SignalExtensions.h"

namespace Ui::Windows {

OrientationPopUpViewController::OrientationPopUpViewController(
    std::shared_ptr<OrientationPopUpView> view, std::shared_ptr<Engine::Di::SignalBus> signalBus,
    std::shared_ptr<Shell::ISaverGameService> saverGame, std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
    std::shared_ptr<Shell::ISceneLoadingManager> sceneLoading, std::shared_ptr<Ads::IBannerWrapper> banner,
    std::shared_ptr<Engine::Core::Engine> engine)
    : UiController<OrientationPopUpView>(std::move(view)),
      _signalBus(std::move(signalBus)),
      _saverGame(std::move(saverGame)),
      _playerSettings(std::move(playerSettings)),
      _sceneLoading(std::move(sceneLoading)),
      _banner(std::move(banner)),
      _engine(std::move(engine)) {}

void OrientationPopUpViewController::Initialize() {
  auto& latch = View->CloseLatch();
  if (View->okButton) (void)View->okButton->onClick().Subscribe(latch.Guard([this] { Submit(); }));
  if (View->cancelButton) (void)View->cancelButton->onClick().Subscribe(latch.Guard([this] { Cancel(); }));
  View->SetBodyScale(Dialogs::OrientationScale(*_playerSettings, PortraitScale));
}

void OrientationPopUpViewController::Submit() {
  // Read before the settings change, since the callback below takes the opposite of this value:
  // with landscape in force, true leads to a Portrait screen and a stored Vertical.
  const bool horizontal = Dialogs::IsHorizontal(*_playerSettings);
  _signalBus->Fire(Shell::Signals::SignalToggleOrientationOn{horizontal});
  _banner->Hide();
  View->Close([this, horizontal] {
    _engine->screen().orientation(horizontal ? Engine::Core::ScreenOrientation::Portrait
                                             : Engine::Core::ScreenOrientation::LandscapeLeft);
    auto settings = _playerSettings->Settings();
    settings->OrientationType = horizontal ? Shell::EOrientationType::Vertical : Shell::EOrientationType::Horizontal;
    _playerSettings->SaveSettings(settings);
    _saverGame->RemoveAllMoves();
    _saverGame->RemoveCardInfo();
    KeepOnlyTheBests();
    // Loading comes last, after the orientation and the trimmed save are written, so the rebuilt
    // game starts from them.
    _sceneLoading->LoadSplashFromGame();
  });
}

void OrientationPopUpViewController::KeepOnlyTheBests() {
  // The record is fetched before the removal, as its bests are copied from it afterwards. With
  // neither best set nothing is written back; with just BestMoves set, the new record carries that
  // and the unset BestTimer.
  auto stored = _saverGame->MovesAndTime();
  _saverGame->RemoveTimeAndMovesInfo();
  if (!stored || (!stored->BestTimer && !stored->BestMoves)) return;
  auto bests = std::make_shared<Shell::MovesAndTime>();
  bests->BestTimer = stored->BestTimer;
  bests->BestMoves = stored->BestMoves;
  _saverGame->SaveTimeMove(bests);
}

void OrientationPopUpViewController::Cancel() {
  // Sends the orientation still in force, so a settings switch showing the other state moves back.
  _signalBus->Fire(Shell::Signals::SignalToggleOrientationOn{Dialogs::IsHorizontal(*_playerSettings)});
  Framework::SignalExtensions::BackWindow(*_signalBus, Framework::EWindowLayer::Local);
}

}  // namespace Ui::Windows

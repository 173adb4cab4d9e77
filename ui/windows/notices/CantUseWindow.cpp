/*
 * Scales the notice by the player's orientation settings and makes its OK button close the view
 * and go back on the Local layer.
 */
#include "ui/windows/notices/CantUseWindow.h"

#include "ui/framework/SignalExtensions.h"

namespace Ui::Windows {

CantUseController::CantUseController(std::shared_ptr<CantUseView> view, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                     std::shared_ptr<Shell::IPlayerSettingsService> playerSettings)
    : UiController<CantUseView>(std::move(view)), _signalBus(std::move(signalBus)), _playerSettings(std::move(playerSettings)) {}

void CantUseController::Initialize() {
  View->SetScale(Dialogs::OrientationScale(*_playerSettings, PortraitScale));
  if (!View->Ok) return;
  (void)View->Ok->onClick().Subscribe(View->CloseLatch().Guard([view = View, bus = _signalBus] {
    // The back signal is handed to Close as a callback, not sent by the click itself; the captures
    // keep the view and bus usable without the controller.
    view->Close([bus] { Framework::SignalExtensions::BackWindow(*bus, Framework::EWindowLayer::Local); });
  }));
}

}  // namespace Ui::Windows

/*
 * Asks the consent question and records the answer. Initialize scales the panel and leads both
 * buttons to Answer, with true for accept and false for cancel.
 */
#include "ui/windows/project/ConsentWindow.h"

#include "ui/framework/SignalExtensions.h"

namespace Ui::Windows {

ConsentViewController::ConsentViewController(std::shared_ptr<ConsentView> view,
                                             std::shared_ptr<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper> consent,
                                             std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                             std::shared_ptr<Shell::IPlayerSettingsService> playerSettings)
    : UiController<ConsentView>(std::move(view)),
      _consent(std::move(consent)),
      _signalBus(std::move(signalBus)),
      _playerSettings(std::move(playerSettings)) {}

void ConsentViewController::Initialize() {
  View->SetScale(Dialogs::OrientationScale(*_playerSettings, PortraitScale));
  auto& latch = View->CloseLatch();
  // These handlers capture this, so the controller must be alive whenever a click arrives. Both
  // are guarded by the same latch of the view.
  if (View->ButtonAccept) (void)View->ButtonAccept->onClick().Subscribe(latch.Guard([this] { Answer(true); }));
  if (View->ButtonCancel) (void)View->ButtonCancel->onClick().Subscribe(latch.Guard([this] { Answer(false); }));
}

void ConsentViewController::Answer(bool accept) {
  // The answer is handed over before the back signal, so it is already set when the window is
  // asked to leave.
  _consent->SetAccept(accept);
  Framework::SignalExtensions::BackWindow(*_signalBus, Framework::EWindowLayer::Project);
}

}  // namespace Ui::Windows

/*
 * Declares the consent question: a dialog panel with two buttons, the controller that turns a
 * click into a stored answer, and the pop-up window that adds the controller. Initialize sets the
 * scale and the click handlers, OnShow brings the panel up, and a click ends in Answer, which goes
 * back on the Project layer.
 */
#pragma once

#include <memory>
#include <string>

#include "ads/appodeal/PlayerPrefsAppodealConsentWrapper.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/framework/IWindow.h"
#include "ui/framework/UiController.h"
#include "ui/framework/WindowBase.h"
#include "ui/windows/dialogs/DialogPanelView.h"

namespace Ui::Windows {

// The ad-consent question the splash asks once.
class ConsentView : public Dialogs::DialogPanelView {
 public:
  // Set by the template. Initialize tests each button on its own, so a missing one does not stop
  // the other from being subscribed.
  Engine::Ui::Button* ButtonAccept = nullptr;
  Engine::Ui::Button* ButtonCancel = nullptr;
};

// Either answer is stored (and published to the splash, which goes on) and closes the question.
class ConsentViewController : public Framework::UiController<ConsentView>, public Engine::Di::IInitializable {
 public:
  // Given to OrientationScale together with the player settings when the controller is
  // initialized.
  static constexpr float PortraitScale = 2.2f;

  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ConsentView>,
                                    std::shared_ptr<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper>,
                                    std::shared_ptr<Engine::Di::SignalBus>, std::shared_ptr<Shell::IPlayerSettingsService>>;
  ConsentViewController(std::shared_ptr<ConsentView> view,
                        std::shared_ptr<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper> consent,
                        std::shared_ptr<Engine::Di::SignalBus> signalBus,
                        std::shared_ptr<Shell::IPlayerSettingsService> playerSettings);

  void Initialize() override;

 protected:
  // Only the panel is shown here; subscribing to the buttons here as well would add another pair
  // of handlers at every showing.
  void OnShow() override { View->ShowPanel(); }

 private:
  // The one path for both buttons, so that storing the answer and going back cannot come apart.
  void Answer(bool accept);

  std::shared_ptr<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper> _consent;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  // Used for the scale in Initialize; showing the window again does not read it.
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
};

class ConsentWindow : public Framework::WindowBase, public Framework::IPopUp {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit ConsentWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "Consent"; }

 protected:
  void AddControllers() override { AddController<ConsentViewController>(); }
};

}  // namespace Ui::Windows

/*
 * Declares the give-up question: a view with two buttons, a controller that acts on them and a
 * window that adds the controller. Showing the window calls ShowPanel on the view, and both
 * answers leave it by the signal bus. A yes also passes a restart request to the action context as
 * a new entity.
 */
#pragma once

#include <memory>
#include <string>

#include "ads/IInterstitialManager.h"
#include "analytics/IFirebaseHandler.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "model/generated/ActionContext.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/framework/UiController.h"
#include "ui/framework/WindowBase.h"
#include "ui/windows/dialogs/DialogPanelView.h"

namespace Ui::Windows {

// The question whether to give up the current deal for a new one.
class NewGamePopUpView : public Dialogs::DialogPanelView {
 public:
  // Set by BuildNewGame and not owned here; Initialize checks each for null before it subscribes.
  Engine::Ui::Button* okButton = nullptr;
  Engine::Ui::Button* cancelButton = nullptr;
};

// Giving up counts a defeat and deals anew; cancelling changes nothing.
class NewGamePopUpViewController : public Framework::UiController<NewGamePopUpView>, public Engine::Di::IInitializable {
 public:
  // Passed to OrientationScale for the body alone, through SetBodyScale; in full it makes 620 by
  // 340 into 1054 by 578.
  static constexpr float PortraitScale = 1.7f;

  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<NewGamePopUpView>, std::shared_ptr<ActionContext>,
                                    std::shared_ptr<Engine::Di::SignalBus>, std::shared_ptr<Ads::IInterstitialManager>,
                                    std::shared_ptr<Shell::ISaverGameService>, std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Analytics::IFirebaseHandler>>;
  // Same types in the same order as the Inject list; a dependency added to one has to be added to
  // the other.
  NewGamePopUpViewController(std::shared_ptr<NewGamePopUpView> view, std::shared_ptr<ActionContext> action,
                             std::shared_ptr<Engine::Di::SignalBus> signalBus,
                             std::shared_ptr<Ads::IInterstitialManager> interstitial,
                             std::shared_ptr<Shell::ISaverGameService> saverGame,
                             std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                             std::shared_ptr<Analytics::IFirebaseHandler> firebase);

  void Initialize() override;

 protected:
  void OnShow() override { View->ShowPanel(); }

 private:
  // Runs on a yes, behind the close latch that the cancel button shares.
  void Submit();

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Ads::IInterstitialManager> _interstitial;
  std::shared_ptr<Shell::ISaverGameService> _saverGame;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Analytics::IFirebaseHandler> _firebase;
};

class NewGamePopUpWindow : public Framework::WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit NewGamePopUpWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  // The window's own name, which differs from the template key NewGamePopUp, so the two can't be
  // swapped.
  [[nodiscard]] std::string Name() const override { return "NewGame"; }

 protected:
  void AddControllers() override { AddController<NewGamePopUpViewController>(); }
};

}  // namespace Ui::Windows

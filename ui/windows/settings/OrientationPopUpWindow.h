/*
 * Declares the orientation question as a view with two buttons, a controller that acts on the
 * answer and a window that joins them to the container. The window adds the controller, the
 * controller subscribes to the view's buttons in Initialize, and OnShow brings the panel up. The
 * controller keeps no bus subscription, so it has no Dispose.
 */
#pragma once

#include <memory>
#include <string>

#include "ads/IBannerWrapper.h"
#include "engine/core/Engine.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "shell/ISceneLoadingManager.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/framework/UiController.h"
#include "ui/framework/WindowBase.h"
#include "ui/windows/dialogs/DialogPanelView.h"

namespace Ui::Windows {

// The question whether to turn the screen, which gives up the game in progress.
class OrientationPopUpView : public Dialogs::DialogPanelView {
 public:
  // Neither button is owned here. Each must be set before the controller's Initialize runs, which
  // skips a null one and leaves it without a handler.
  Engine::Ui::Button* okButton = nullptr;
  Engine::Ui::Button* cancelButton = nullptr;
};

// Confirming saves the other orientation, drops the saved table and the undo history and rebuilds
// the game through the splash scene; the records of best time and moves are kept.
class OrientationPopUpViewController : public Framework::UiController<OrientationPopUpView>,
                                       public Engine::Di::IInitializable {
 public:
  // Handed to OrientationScale in Initialize; the result scales the view's body.
  static constexpr float PortraitScale = 1.7f;

  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<OrientationPopUpView>, std::shared_ptr<Engine::Di::SignalBus>,
                                    std::shared_ptr<Shell::ISaverGameService>, std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Shell::ISceneLoadingManager>, std::shared_ptr<Ads::IBannerWrapper>,
                                    std::shared_ptr<Engine::Core::Engine>>;
  // The parameters follow the order of the types in Inject, so a change to one list needs the same
  // change in the other.
  OrientationPopUpViewController(std::shared_ptr<OrientationPopUpView> view, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                 std::shared_ptr<Shell::ISaverGameService> saverGame,
                                 std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                                 std::shared_ptr<Shell::ISceneLoadingManager> sceneLoading,
                                 std::shared_ptr<Ads::IBannerWrapper> banner, std::shared_ptr<Engine::Core::Engine> engine);

  // Meant to run once per view, since each call subscribes the buttons again.
  void Initialize() override;

 protected:
  void OnShow() override { View->ShowPanel(); }

 private:
  // Does the lasting work in the callback given to the view's Close, not at the click itself.
  void Submit();
  // Writes nothing to the settings or the save.
  void Cancel();
  // The records without the abandoned game's time and moves.
  void KeepOnlyTheBests();

  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  // Holds the moves, the card layout and the time record that confirming clears or trims.
  std::shared_ptr<Shell::ISaverGameService> _saverGame;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Shell::ISceneLoadingManager> _sceneLoading;
  // Hidden on confirming, before the panel closes; this controller does not show it again.
  std::shared_ptr<Ads::IBannerWrapper> _banner;
  std::shared_ptr<Engine::Core::Engine> _engine;
};

// Its own part is naming the window and adding the one controller; the rest comes from WindowBase.
class OrientationPopUpWindow : public Framework::WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit OrientationPopUpWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "Orientation"; }

 protected:
  void AddControllers() override { AddController<OrientationPopUpViewController>(); }
};

}  // namespace Ui::Windows

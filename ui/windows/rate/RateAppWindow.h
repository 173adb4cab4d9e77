/*
 * Holds the rating pop-up's view, controller and window with the settings for its link. The window
 * adds the controller, the controller gets the view injected, and the view hands over its five
 * star buttons as an array through Stars. Clicks travel from those buttons to Rate or Close, which
 * share one GamePause with OnShow.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "analytics/IFirebaseHandler.h"
#include "engine/core/Engine.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/framework/IWindow.h"
#include "ui/framework/UiController.h"
#include "ui/framework/WindowBase.h"
#include "ui/windows/dialogs/DialogPanelView.h"
#include "ui/windows/dialogs/GamePause.h"

namespace Ui::Windows {

// Where the rating stars send the player.
struct RateAppSettings {
  std::string StoreUrl = "https://play.google.com/store/apps/details?id=com.qar.klondike";
};

// Five stars and a close button; shown once per install.
class RateAppView : public Dialogs::DialogPanelView {
 public:
  // Non-owning pointers, filled by the template builder; one that stays null gets no click handler
  // from the controller.
  Engine::Ui::Button* RateAppButton1 = nullptr;
  Engine::Ui::Button* RateAppButton2 = nullptr;
  Engine::Ui::Button* RateAppButton3 = nullptr;
  Engine::Ui::Button* RateAppButton4 = nullptr;
  Engine::Ui::Button* RateAppButton5 = nullptr;
  Engine::Ui::Button* CloseRateAppWindowButton = nullptr;
  // Covers the area outside the panel; it only keeps touches from the table.
  Engine::Ui::Button* backGround = nullptr;

  // The order sets the rating: index 0 becomes one star and index 4 five. Entries may be null, so
  // a caller has to check each before use.
  [[nodiscard]] std::array<Engine::Ui::Button*, 5> Stars() const {
    return {RateAppButton1, RateAppButton2, RateAppButton3, RateAppButton4, RateAppButton5};
  }
};

// Pauses the game while it shows; a star opens the store page.
class RateAppViewController : public Framework::UiController<RateAppView>, public Engine::Di::IInitializable {
 public:
  // Factor handed to OrientationScale for the view; applied in full it turns the 560 by 330 body
  // into 1008 by 594.
  static constexpr float PortraitScale = 1.8f;

  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<RateAppView>, std::shared_ptr<Engine::Di::SignalBus>,
                                    std::shared_ptr<Shell::IPlayerSettingsService>, std::shared_ptr<Shell::ISaverGameService>,
                                    std::shared_ptr<GameContext>, std::shared_ptr<ActionContext>,
                                    std::shared_ptr<Analytics::IFirebaseHandler>, std::shared_ptr<Engine::Core::Engine>,
                                    std::shared_ptr<RateAppSettings>>;
  // The parameters match the Inject list in type and order, so both have to change together. Null
  // settings are replaced by a default RateAppSettings; the other arguments have no such fallback.
  RateAppViewController(std::shared_ptr<RateAppView> view, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                        std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                        std::shared_ptr<Shell::ISaverGameService> saverGame, std::shared_ptr<GameContext> game,
                        std::shared_ptr<ActionContext> action, std::shared_ptr<Analytics::IFirebaseHandler> firebase,
                        std::shared_ptr<Engine::Core::Engine> engine, std::shared_ptr<RateAppSettings> settings);

  void Initialize() override;

 protected:
  void OnShow() override;

 private:
  void Rate(int stars);
  void Close();

  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Shell::ISaverGameService> _saverGame;
  std::shared_ptr<Analytics::IFirebaseHandler> _firebase;
  std::shared_ptr<Engine::Core::Engine> _engine;
  std::shared_ptr<RateAppSettings> _settings;
  // Must stay declared after _signalBus: members are initialised in declaration order, and the
  // constructor copies the bus into _signalBus before it moves the same argument into _pause.
  Dialogs::GamePause _pause;
};

class RateAppWindow : public Framework::WindowBase, public Framework::IPopUp {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit RateAppWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "RateApp"; }

 protected:
  void AddControllers() override { AddController<RateAppViewController>(); }
};

}  // namespace Ui::Windows

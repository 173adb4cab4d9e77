#pragma once

#include <memory>
#include <string>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "shell/audio/IQarAudio.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/framework/ToggleTransition.h"
#include "ui/framework/UiController.h"
#include "ui/framework/WindowBase.h"
#include "ui/windows/dialogs/DialogPanelView.h"
#include "ui/windows/dialogs/GamePause.h"

namespace Ui::Windows {

// The in-game settings: volumes, left-hand play, the records and the screen orientation.
class InGameSettingsView : public Dialogs::DialogPanelView {
 public:
  Engine::Ui::Slider* music = nullptr;
  Engine::Ui::Slider* sounds = nullptr;
  Engine::Ui::Button* exit = nullptr;
  // Covers the area outside the panel.
  Engine::Ui::Button* backGround = nullptr;
  Engine::Ui::Button* stats = nullptr;
  Engine::Ui::Toggle* hints = nullptr;
  // Shows whether landscape is in force; the button over it asks for the change.
  Engine::Ui::Toggle* horizontalOrientation = nullptr;
  Framework::ToggleTransition* horizontalTransition = nullptr;
  Engine::Ui::Button* horizontalButton = nullptr;
  Engine::Ui::Toggle* leftHand = nullptr;

  // Moves the orientation switch to `on` when it shows the other state.
  void SetOrientation(bool on);
  void SetLeftHand(bool on);
};

// While it shows the game is paused; leaving saves the volumes the sliders show.
class InGameSettingsViewController : public Framework::UiController<InGameSettingsView>,
                                     public Engine::Di::IInitializable,
                                     public Engine::Rx::IDisposable {
 public:
  static constexpr float PortraitScale = 1.8f;

  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<InGameSettingsView>, std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Engine::Di::SignalBus>, std::shared_ptr<Shell::IQarAudio>,
                                    std::shared_ptr<GameContext>, std::shared_ptr<ActionContext>>;
  InGameSettingsViewController(std::shared_ptr<InGameSettingsView> view,
                               std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                               std::shared_ptr<Engine::Di::SignalBus> signalBus, std::shared_ptr<Shell::IQarAudio> audio,
                               std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action);

  void Initialize() override;
  void Dispose() override { _subscriptions.Dispose(); }

 protected:
  void OnShow() override;

 private:
  void LeftHand(bool value);
  void Orientation();
  void Exit();
  // The shown volumes with both switches on, into the shared record.
  void KeepVolumes();

  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Shell::IQarAudio> _audio;
  std::shared_ptr<ActionContext> _action;
  Dialogs::GamePause _pause;
  float _musicValue = 0.0f;
  float _soundsValue = 0.0f;
  Engine::Rx::CompositeDisposable _subscriptions;
};

class InGameSettingsWindow : public Framework::WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit InGameSettingsWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "InGameSettings"; }

 protected:
  void AddControllers() override { AddController<InGameSettingsViewController>(); }
};

}  // namespace Ui::Windows

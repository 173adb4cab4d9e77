/*
 * Declares the records pop-up. The window adds the controller, the controller reads the saver and
 * the view formats what it is given, so the view needs no access to storage. Two of its three
 * buttons leave the window, and the third clears the records and redraws it in place.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/framework/IWindow.h"
#include "ui/framework/UiController.h"
#include "ui/framework/UiView.h"
#include "ui/framework/WindowBase.h"

namespace Ui::Windows {

// The records: best time, best moves, wins and defeats, with their reset.
class StatisticView : public Framework::UiView {
 public:
  // Not owned; BuildStatistic fills these pointers and Initialize checks the buttons for null.
  Engine::Ui::Button* ResetButton = nullptr;
  Engine::Ui::Button* ExitButton = nullptr;
  Engine::Ui::Button* BackButton = nullptr;
  Engine::Ui::Text* bestTime = nullptr;
  Engine::Ui::Text* bestMoves = nullptr;
  Engine::Ui::Text* wins = nullptr;
  Engine::Ui::Text* defeats = nullptr;

  // Scales the view's own transform, so its children grow with it.
  void SetScale(const Engine::Core::Vector3& scale);
  // Unset records show "0"; either record may be absent.
  void SetStats(const Shell::MovesAndTime* time, const Shell::WinLoose* winLoose);
};

class StatisticViewController : public Framework::UiController<StatisticView>, public Engine::Di::IInitializable {
 public:
  // Goes to OrientationScale; in full, 600 by 560 becomes 1080 by 1008.
  static constexpr float PortraitScale = 1.8f;

  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<StatisticView>, std::shared_ptr<Engine::Di::SignalBus>,
                                    std::shared_ptr<Shell::IPlayerSettingsService>, std::shared_ptr<Shell::ISaverGameService>>;
  // Keep the parameters in the order of the Inject list.
  StatisticViewController(std::shared_ptr<StatisticView> view, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                          std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                          std::shared_ptr<Shell::ISaverGameService> saverGame);

  void Initialize() override;

 protected:
  void OnShow() override;

 private:
  // Clears best time, best moves, wins and defeats, then calls ShowStats so the change is seen at
  // once.
  void Reset();
  // Reads the saver afresh at each call and keeps nothing between calls.
  void ShowStats();

  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Shell::ISaverGameService> _saverGame;
};

// A pop-up: the settings stay visible under it.
class StatisticWindow : public Framework::WindowBase, public Framework::IPopUp {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit StatisticWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "Statistic"; }

 protected:
  void AddControllers() override { AddController<StatisticViewController>(); }
};

}  // namespace Ui::Windows

#pragma once

#include <memory>
#include <string>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/framework/UiController.h"
#include "ui/framework/WindowBase.h"
#include "ui/windows/dialogs/DialogPanelView.h"

namespace Ui::Windows {

// The notice that the shuffle or the magic stick has nothing to work on, on the dialogs' panel.
// Its parts are set by the template that builds it.
class CantUseView : public Dialogs::DialogPanelView {
 public:
  Engine::Ui::Button* Ok = nullptr;

  // The notice scales its panel, not the whole view, so the shade still covers the screen.
  void SetScale(const Engine::Core::Vector3& scale) { SetBodyScale(scale); }
};

class CantUseController : public Framework::UiController<CantUseView>, public Engine::Di::IInitializable {
 public:
  static constexpr float PortraitScale = 1.7f;

  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<CantUseView>, std::shared_ptr<Engine::Di::SignalBus>,
                                    std::shared_ptr<Shell::IPlayerSettingsService>>;
  CantUseController(std::shared_ptr<CantUseView> view, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                    std::shared_ptr<Shell::IPlayerSettingsService> playerSettings);

  void Initialize() override;

 protected:
  void OnShow() override { View->ShowPanel(); }

 private:
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
};

class CantUseWindow : public Framework::WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit CantUseWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "CantUse"; }

 protected:
  void AddControllers() override { AddController<CantUseController>(); }
};

}  // namespace Ui::Windows

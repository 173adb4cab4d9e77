#pragma once

#include <memory>
#include <string>

#include "engine/di/Contracts.h"
#include "ui/framework/WindowBase.h"
#include "ui/windows/hud/InGamePopUpMenuViewController.h"
#include "ui/windows/hud/TouchpadViewController.h"

namespace Ui::Windows {

// The window a round is played through: the menu bar drawn over the touch surface.
class GameHudWindow : public Framework::WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit GameHudWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "GameHud"; }

 protected:
  void AddControllers() override {
    AddController<InGamePopUpMenuViewController>();
    AddController<TouchpadViewController>();
  }
};

}  // namespace Ui::Windows

#pragma once

#include <memory>
#include <string>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "ui/framework/IWindow.h"
#include "ui/framework/UiController.h"
#include "ui/framework/UiView.h"
#include "ui/framework/WindowBase.h"

namespace Ui::Windows {

// An empty view over the whole screen that takes every touch while a shuffle or a magic stick
// runs; the rule that runs it closes the window with a back when it is done.
class BlockScreenView : public Framework::UiView {};

class BlockScreenViewController : public Framework::UiController<BlockScreenView>, public Engine::Di::IInitializable {
 public:
  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<BlockScreenView>>;
  explicit BlockScreenViewController(std::shared_ptr<BlockScreenView> view) : UiController(std::move(view)) {}
  void Initialize() override {}
};

// A pop-up: the game HUD under it stays in view.
class BlockScreenWindow : public Framework::WindowBase, public Framework::IPopUp {
 public:
  using Contracts = Engine::Di::Contracts<Framework::IWindow, Framework::IPopUp>;
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit BlockScreenWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "BlockScreen"; }

 protected:
  void AddControllers() override { AddController<BlockScreenViewController>(); }
};

}  // namespace Ui::Windows

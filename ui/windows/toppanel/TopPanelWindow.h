#pragma once

#include <memory>
#include <string>

#include "engine/di/Contracts.h"
#include "model/generated/GameContext.h"
#include "ui/framework/UiController.h"
#include "ui/framework/WindowBase.h"
#include "ui/windows/toppanel/TopPanelView.h"
#include "utils/IUiInitializable.h"

namespace Ui::Windows {

// Shows the top panel at the game's start, linked to the score-and-time entity; the window stack
// never covers it.
class TopPanelViewController : public Framework::UiController<TopPanelView>, public ::Utils::IUiInitializable {
 public:
  using Contracts = Engine::Di::Contracts<Framework::IUiController, ::Utils::IUiInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<TopPanelView>, std::shared_ptr<GameContext>>;
  TopPanelViewController(std::shared_ptr<TopPanelView> view, std::shared_ptr<GameContext> game)
      : UiController(std::move(view)), _game(std::move(game)) {}

  // Called by the game's start once the score-and-time entity exists.
  void Initialize() override;

 private:
  std::shared_ptr<GameContext> _game;
};

// Bound so that its controller has a window; never opened.
class TopPanelWindow : public Framework::WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit TopPanelWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "TopPanelView"; }

 protected:
  void AddControllers() override { AddController<TopPanelViewController>(); }
};

}  // namespace Ui::Windows

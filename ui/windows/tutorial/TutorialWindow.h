#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "model/generated/ActionContext.h"
#include "ui/framework/UiController.h"
#include "ui/framework/WindowBase.h"
#include "ui/windows/tutorial/ANextAndPreviousButtonsView.h"

namespace Ui::Windows {

// The pages that teach the game at its first start, one shown at a time; play and skip begin the
// first round. Its parts are set by the template that builds it.
class TutorialView : public ANextAndPreviousButtonsView {
 public:
  std::vector<Engine::Core::SceneObject*> pages;
  Engine::Ui::Button* skip = nullptr;
  Engine::Ui::Button* play = nullptr;
};

// Keeps the current page as the one active page object; the window is shown once per game scene
// at most, so nothing resets it.
class TutorialViewController : public Framework::UiController<TutorialView>, public Engine::Di::IInitializable {
 public:
  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<TutorialView>, std::shared_ptr<Engine::Di::SignalBus>,
                                    std::shared_ptr<ActionContext>>;
  TutorialViewController(std::shared_ptr<TutorialView> view, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                         std::shared_ptr<ActionContext> action)
      : UiController(std::move(view)), _signalBus(std::move(signalBus)), _action(std::move(action)) {}

  void Initialize() override;
  void SetButtonVisible(int index);
  // Next (true) or previous (false); nothing at either end.
  void OpenPage(bool side);
  // The game HUD opens above the tutorial, which stays under it, and the first round is dealt.
  void OnPlayOrSkip();

 private:
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<ActionContext> _action;
};

class TutorialWindow : public Framework::WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit TutorialWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "Tutorial"; }

 protected:
  void AddControllers() override { AddController<TutorialViewController>(); }
};

}  // namespace Ui::Windows

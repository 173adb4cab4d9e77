/*
 * Declares the rules screen in three parts: a view that holds the button, a controller that
 * subscribes to it, and a window that adds the controller. The Inject lists name what each
 * constructor takes: the window gets the container, the controller its view and the signal bus.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "ui/framework/UiController.h"
#include "ui/framework/UiView.h"
#include "ui/framework/WindowBase.h"

namespace Ui::Windows {

// The trick game's rules screen; its one button goes back.
class RulesView : public Framework::UiView {
 public:
  // May stay null; Initialize then returns without subscribing.
  Engine::Ui::Button* ButtonBack = nullptr;
};

class RulesViewController : public Framework::UiController<RulesView>, public Engine::Di::IInitializable {
 public:
  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<RulesView>, std::shared_ptr<Engine::Di::SignalBus>>;
  RulesViewController(std::shared_ptr<RulesView> view, std::shared_ptr<Engine::Di::SignalBus> signalBus)
      : UiController<RulesView>(std::move(view)), _signalBus(std::move(signalBus)) {}

  void Initialize() override;

 private:
  // The click handler copies this pointer, so it shares ownership of the bus and does not reach
  // back into the controller.
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
};

class RulesWindow : public Framework::WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit RulesWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "Rules"; }

 protected:
  void AddControllers() override { AddController<RulesViewController>(); }
};

}  // namespace Ui::Windows

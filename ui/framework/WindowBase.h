#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/di/DiContainer.h"
#include "ui/framework/IUiController.h"
#include "ui/framework/Window.h"

namespace Ui::Framework {

// A window made of controllers in display order (the first is drawn on top). A concrete window
// names itself and lists its controllers in AddControllers with AddController<T>(), which
// resolves each from the container. AddControllers runs once, when the window is bound with
// UiBindExtensions::BindWindow right after it is built, else before its first use.
class WindowBase : public Window {
 public:
  // Inherited by the concrete windows (a pop-up lists IPopUp too when it needs it as a contract).
  using Contracts = Engine::Di::Contracts<IWindow>;

  explicit WindowBase(std::shared_ptr<Engine::Di::DiContainer> container) : _container(std::move(container)) {}

  void SetState(const UiWindowState& state) override;
  void Back() override;
  [[nodiscard]] std::vector<IUiElement*> GetUiElements() override;

  // Runs AddControllers once.
  void Construct();
  [[nodiscard]] const std::vector<std::shared_ptr<IUiController>>& Controllers() {
    Construct();
    return _controllers;
  }

 protected:
  virtual void AddControllers() = 0;

  template <class T>
  void AddController() {
    _controllers.push_back(_container->Resolve<T>());
  }

  std::vector<std::shared_ptr<IUiController>> _controllers;
  std::shared_ptr<Engine::Di::DiContainer> _container;

 private:
  void ProcessStates();
  bool constructed_ = false;
};

}  // namespace Ui::Framework

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "ui/framework/EWindowLayer.h"
#include "ui/framework/IWindowsController.h"
#include "ui/framework/SignalOpenWindow.h"
#include "ui/framework/WindowState.h"

namespace Ui::Framework {

// Owns the stack of one layer's open windows, driven only by the window signals of its layer.
// Opening pushes a window and covers what lies below (a pop-up leaves the window below shown
// without focus); going back pops the top window and gives the windows below back, one Back
// each, exactly the states they had before it opened. Each window made active is announced with
// SignalActiveWindow then SignalFocusWindow and named in the layer's WindowState; each popped
// one with SignalCloseWindow.
//
// A window opened by type is resolved from the container (bound with UiBindExtensions::
// BindWindow); a type the container cannot resolve is the container's error, raised to the
// sender of the signal. A name no window of the layer has is logged and ignored.
class WindowsController : public IWindowsController, public Engine::Di::IInitializable, public Engine::Rx::IDisposable {
 public:
  using Contracts = Engine::Di::Contracts<IWindowsController, Engine::Di::IInitializable, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>, std::shared_ptr<Engine::Di::SignalBus>,
                                    std::vector<std::shared_ptr<IWindow>>, std::shared_ptr<WindowState>, EWindowLayer>;

  WindowsController(std::shared_ptr<Engine::Di::DiContainer> container, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                    std::vector<std::shared_ptr<IWindow>> windows, std::shared_ptr<WindowState> windowState,
                    EWindowLayer windowLayer);

  [[nodiscard]] const std::vector<std::shared_ptr<IWindow>>& Windows() const override { return _windowsStack; }
  void Reset() override;
  void Initialize() override;
  void Dispose() override;

  // The id under which BindWindow binds a window type for opening by type.
  [[nodiscard]] static std::string TypeBindingId(const WindowType& type);

 private:
  void OnOpen(const SignalOpenWindow& signal);
  void OnBack();
  void OnOpenRootWindow();
  void Open(const std::shared_ptr<IWindow>& window);
  void Announce(const std::shared_ptr<IWindow>& window, bool popUp);
  [[nodiscard]] std::vector<std::shared_ptr<IWindow>> PreviouslyOpened() const;
  [[nodiscard]] static std::vector<std::shared_ptr<IWindow>> PopUpsFrom(const std::vector<std::shared_ptr<IWindow>>& list);
  [[nodiscard]] std::shared_ptr<IWindow> FirstWindow() const;

  std::shared_ptr<Engine::Di::DiContainer> _container;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::vector<std::shared_ptr<IWindow>> _windows;
  std::shared_ptr<WindowState> _windowState;
  EWindowLayer _windowLayer;
  std::vector<std::shared_ptr<IWindow>> _windowsStack;
  Engine::Rx::CompositeDisposable _disposables;
  std::shared_ptr<IWindow> _window;
};

}  // namespace Ui::Framework

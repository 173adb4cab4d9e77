/*
 * Turns the open, back and open-root signals of one layer into pushes and pops on a window stack
 * whose last element is the top. Opening gives the covered windows a new state, and going back
 * must call Back on those same windows, or their remembered states fall out of step with the
 * stack. Between calls, _window keeps the current window that is not a pop-up.
 */
#include "ui/framework/WindowsController.h"

#include "engine/core/Log.h"
#include "ui/framework/SignalActiveWindow.h"
#include "ui/framework/SignalBackWindow.h"
#include "ui/framework/SignalCloseWindow.h"
#include "ui/framework/SignalFocusWindow.h"
#include "ui/framework/SignalOpenRootWindow.h"

namespace Ui::Framework {
namespace {

bool IsPopUp(const std::shared_ptr<IWindow>& window) { return dynamic_cast<const IPopUp*>(window.get()) != nullptr; }
bool IsNoneHidden(const std::shared_ptr<IWindow>& window) {
  return dynamic_cast<const INoneHidden*>(window.get()) != nullptr;
}
const char* LayerName(EWindowLayer layer) { return layer == EWindowLayer::Local ? "Local" : "Project"; }

}  // namespace

WindowsController::WindowsController(std::shared_ptr<Engine::Di::DiContainer> container,
                                     std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                     std::vector<std::shared_ptr<IWindow>> windows,
                                     std::shared_ptr<WindowState> windowState, EWindowLayer windowLayer)
    : _container(std::move(container)),
      _signalBus(std::move(signalBus)),
      _windows(std::move(windows)),
      _windowState(std::move(windowState)),
      _windowLayer(windowLayer) {}

// Binding and lookup must build the same id: a type spelled Ui::Shop gives Window:Ui::Shop.
std::string WindowsController::TypeBindingId(const WindowType& type) { return "Window:" + std::string(type.name()); }

void WindowsController::Initialize() {
  _disposables.Add(_signalBus->Subscribe<SignalOpenWindow>(_windowLayer, [this](const SignalOpenWindow& s) { OnOpen(s); }));
  _disposables.Add(_signalBus->Subscribe<SignalBackWindow>(_windowLayer, [this] { OnBack(); }));
  _disposables.Add(_signalBus->Subscribe<SignalOpenRootWindow>(_windowLayer, [this] { OnOpenRootWindow(); }));
}

void WindowsController::Dispose() { _disposables.Dispose(); }

void WindowsController::OnOpen(const SignalOpenWindow& signal) {
  if (signal.Type) {
    Open(_container->Resolve<IWindow>(TypeBindingId(*signal.Type)));
    return;
  }
  for (const auto& window : _windows) {
    if (window->Name() == signal.Name) {
      Open(window);
      return;
    }
  }
  Engine::Core::Log::Warning("[WindowsController] No window named \"" + signal.Name + "\" on the " +
                             LayerName(_windowLayer) + " layer; nothing opened");
}

void WindowsController::Open(const std::shared_ptr<IWindow>& window) {
  const bool popUp = IsPopUp(window);
  if (!_windowsStack.empty()) {
    const auto& top = _windowsStack.back();
    if (IsPopUp(top) && popUp) {
      top->SetState(IsNoneHidden(top) ? UiWindowState::IsActiveNotFocus : UiWindowState::NotActiveNotFocus);
    } else if (IsPopUp(top)) {
      // A full window hides the whole group below it. With window A, none-hidden pop-up P and
      // pop-up Q on top, the list is Q, P, A; A is hidden first, then P, then Q.
      const auto list = PreviouslyOpened();
      const auto popUps = PopUpsFrom(list);
      list.back()->SetState(UiWindowState::NotActiveNotFocus);
      for (auto it = popUps.rbegin(); it != popUps.rend(); ++it) (*it)->SetState(UiWindowState::NotActiveNotFocus);
    } else if (popUp) {
      if (_window) _window->SetState(UiWindowState::IsActiveNotFocus);
    } else if (_window) {
      _window->SetState(IsNoneHidden(top) ? UiWindowState::IsActiveNotFocus : UiWindowState::NotActiveNotFocus);
    }
  }
  _windowsStack.push_back(window);
  window->SetState(UiWindowState::IsActiveAndFocus);
  Announce(window, popUp);
}

void WindowsController::Announce(const std::shared_ptr<IWindow>& window, bool popUp) {
  if (!popUp) _window = window;
  // The name is stored before the signals go out, so a handler that reads the WindowState finds
  // the new window there.
  _windowState->CurrentWindowName(window->Name());
  _signalBus->Fire(SignalActiveWindow{window}, _windowLayer);
  _signalBus->Fire(SignalFocusWindow{window}, _windowLayer);
}

std::vector<std::shared_ptr<IWindow>> WindowsController::PreviouslyOpened() const {
  std::vector<std::shared_ptr<IWindow>> list;
  for (auto it = _windowsStack.rbegin(); it != _windowsStack.rend(); ++it) {
    list.push_back(*it);
    if (!IsPopUp(*it)) break;
  }
  return list;
}

// In the order taken: the topmost pop-up first, then the later ones that stay shown; walking
// the result backwards walks the stack of the original from its top.
std::vector<std::shared_ptr<IWindow>> WindowsController::PopUpsFrom(const std::vector<std::shared_ptr<IWindow>>& list) {
  std::vector<std::shared_ptr<IWindow>> taken;
  // A covered pop-up without INoneHidden was hidden when the next one opened over it, so only the
  // top one and the none-hidden ones are taken.
  for (std::size_t i = 0; i < list.size() && IsPopUp(list[i]); ++i)
    if (i == 0 || IsNoneHidden(list[i])) taken.push_back(list[i]);
  return taken;
}

std::shared_ptr<IWindow> WindowsController::FirstWindow() const {
  for (auto it = _windowsStack.rbegin(); it != _windowsStack.rend(); ++it)
    if (!IsPopUp(*it)) return *it;
  return nullptr;
}

void WindowsController::OnBack() {
  if (_windowsStack.empty()) return;
  // A copy, so the window stays alive through its Back and the close signal after it has left the
  // stack.
  const auto closed = _windowsStack.back();
  _windowsStack.pop_back();
  closed->Back();
  _signalBus->Fire(SignalCloseWindow{closed}, _windowLayer);
  if (_windowsStack.empty()) return;

  const auto list = PreviouslyOpened();
  const auto popUps = PopUpsFrom(list);
  const auto first = FirstWindow();
  const std::size_t count = popUps.size();
  const auto previous = _window;
  std::shared_ptr<IWindow> w;
  // The two differ when a full window was closed: the window below had been covered and needs its
  // Back. When one pop-up closes over another they are the same, and the window below got no new
  // state to undo.
  if (count == 0 || first != previous) {
    w = list.back();
    w->Back();
    _window = w;
  }
  if (count > 0) {
    // The topmost pop-up is the stack's last element, the first one taken.
    w = popUps.front();
    w->Back();
    // Gives the other pop-ups their Back from the lowest up; rend() - 1 leaves out the top one,
    // which has had its own. For A, P and Q under a closed window, the order is A, Q, P.
    if (first != previous)
      for (auto it = popUps.rbegin(); it != popUps.rend() - 1; ++it) (*it)->Back();
  }
  Announce(w, count > 0);
}

// Goes back one step at a time, so each window above the bottom one is popped and signalled as
// closed.
void WindowsController::OnOpenRootWindow() {
  while (_windowsStack.size() > 1) OnBack();
}

void WindowsController::Reset() {
  while (!_windowsStack.empty()) OnBack();
  // OnBack returns early once the stack is empty and leaves _window as it was, so it is cleared
  // here.
  _window = nullptr;
}

}  // namespace Ui::Framework

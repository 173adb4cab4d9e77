/*
 * Passes a window's state down to its controllers and applies it. The public calls run Construct
 * first, so the controllers exist before they are used; SetState and Back change what each
 * controller remembers, then ProcessStates makes the views follow.
 */
#include "ui/framework/WindowBase.h"

namespace Ui::Framework {

void WindowBase::Construct() {
  if (constructed_) return;
  // Set before AddControllers runs, so that a call back into this window from there does not add
  // the controllers again.
  constructed_ = true;
  AddControllers();
}

void WindowBase::SetState(const UiWindowState& state) {
  Construct();
  for (std::size_t i = 0; i < _controllers.size(); ++i)
    _controllers[i]->SetState(UiControllerState{state.IsActive, state.InFocus, static_cast<int>(i)});
  ProcessStates();
}

void WindowBase::Back() {
  Construct();
  for (const auto& controller : _controllers) controller->Back();
  ProcessStates();
}

void WindowBase::ProcessStates() {
  // Orders first, so that every view is in place before the first one is shown.
  for (const auto& controller : _controllers) controller->ProcessStateOrder();
  for (const auto& controller : _controllers) controller->ProcessState();
}

std::vector<IUiElement*> WindowBase::GetUiElements() {
  Construct();
  std::vector<IUiElement*> elements;
  for (const auto& controller : _controllers) {
    auto own = controller->GetUiElements();
    elements.insert(elements.end(), own.begin(), own.end());
  }
  return elements;
}

}  // namespace Ui::Framework

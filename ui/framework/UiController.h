#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/di/Contracts.h"
#include "ui/framework/IUiController.h"
#include "ui/framework/IUiView.h"

namespace Ui::Framework {

// Owns one view and the stack of states its window gave it, so that a window covered and
// uncovered again returns to what it was: every SetState is undone by one Back. Show, hide and
// focus callbacks run only on a change, so applying the same state twice does nothing.
template <class TView>
class UiController : public IUiController {
  static_assert(std::is_base_of_v<IUiView, TView>, "a controller's view implements IUiView");

 public:
  // Controllers that take part in the container's callbacks list those contracts too.
  using Contracts = Engine::Di::Contracts<IUiController>;

  explicit UiController(std::shared_ptr<TView> view) : View(std::move(view)) {}

  [[nodiscard]] bool IsActive() const override { return isActive_; }
  [[nodiscard]] bool InFocus() const override { return inFocus_; }

  void SetState(const UiControllerState& state) override {
    _currentState = state;
    _states.push_back(state);
  }

  void ProcessStateOrder() override {
    if (_currentState && _currentState->IsActive) SetOrder(_currentState->Order);
  }

  void ProcessState() override {
    if (!_currentState) return;
    if (isActive_ != _currentState->IsActive) {
      isActive_ = _currentState->IsActive;
      if (isActive_) Show();
      else Hide();
    }
    if (inFocus_ != _currentState->InFocus) {
      inFocus_ = _currentState->InFocus;
      OnHasFocus(inFocus_);
    }
  }

  void Back() override {
    if (!_states.empty()) _states.pop_back();
    if (!_states.empty()) {
      const UiControllerState previous = _states.back();
      _states.pop_back();
      SetState(previous);
    } else {
      _currentState = _defaultState;
    }
  }

  [[nodiscard]] std::vector<IUiElement*> GetUiElements() override { return View->GetUiElements(); }

  // How many states the window has given and not yet taken back.
  [[nodiscard]] std::size_t StateDepth() const noexcept { return _states.size(); }

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnHasFocus(bool /*inFocus*/) {}

  void Show() {
    View->Show();
    OnShow();
  }
  void Hide() {
    View->Hide();
    OnHide();
  }
  void SetOrder(int index) { View->SetOrder(index); }

  std::shared_ptr<TView> View;

 private:
  std::vector<UiControllerState> _states;
  UiControllerState _defaultState{false, false, 0};
  std::optional<UiControllerState> _currentState;
  bool isActive_ = false;
  bool inFocus_ = false;
};

}  // namespace Ui::Framework

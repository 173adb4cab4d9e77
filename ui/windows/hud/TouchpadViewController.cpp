/*
 * Connects the view's three callbacks to handlers that each create a fresh Input entity holding
 * one event component with the position.
 */
#include "ui/windows/hud/TouchpadViewController.h"

#include "model/generated/InputEntity.h"

namespace Ui::Windows {

TouchpadViewController::TouchpadViewController(std::shared_ptr<TouchpadView> view, std::shared_ptr<InputContext> input)
    : UiController<TouchpadView>(std::move(view)), _input(std::move(input)) {}

void TouchpadViewController::Initialize() {
  // The callbacks capture a bare this, so the view must not deliver touches after the controller
  // is gone.
  View->SetDragAction([this](const Engine::Core::Vector2& position) { OnDrag(position); });
  View->SetPointerDownAction([this](const Engine::Core::Vector2& position) { OnPointerDown(position); });
  View->SetPointerUpAction([this](const Engine::Core::Vector2& position) { OnPointerUp(position); });
}

void TouchpadViewController::OnPointerDown(const Engine::Core::Vector2& position) {
  if (_active) _input->CreateEntity()->AddPointerDown(position);
}

void TouchpadViewController::OnDrag(const Engine::Core::Vector2& position) {
  if (_active) _input->CreateEntity()->AddDrag(position);
}

void TouchpadViewController::OnPointerUp(const Engine::Core::Vector2& position) {
  // The gate is read per event: a finger pressed before it opened and lifted afterwards yields an
  // up without a down.
  if (_active) _input->CreateEntity()->AddPointerUp(position);
}

}  // namespace Ui::Windows

/*
 * Narrows raw pointer events to the ones worth passing on, then hands their position to the
 * callback set for that kind of event, or to none if none was set.
 */
#include "ui/windows/hud/TouchpadView.h"

namespace Ui::Windows {
namespace {

void Forward(const TouchpadView::Action& action, const Engine::Ui::PointerEventData& eventData) {
  if (eventData.pointerId != 0) return;  // a second finger plays nothing
  if (action) action(eventData.position);
}

}  // namespace

void TouchpadView::OnDrag(Engine::Ui::PointerEventData& eventData) {
  const Engine::Core::Vector2 delta = eventData.delta;
  // Comparing squares needs no root: a step of (1, 0) gives 1 and is dropped, (1, 1) gives 2 and
  // passes.
  if (delta.x * delta.x + delta.y * delta.y <= 1.0f) return;
  Forward(_dragAction, eventData);
}

void TouchpadView::OnPointerDown(Engine::Ui::PointerEventData& eventData) { Forward(_pointerDownAction, eventData); }

void TouchpadView::OnPointerUp(Engine::Ui::PointerEventData& eventData) { Forward(_pointerUpAction, eventData); }

}  // namespace Ui::Windows

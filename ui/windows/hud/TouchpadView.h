#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "ui/framework/UiView.h"

namespace Ui::Windows {

// The surface over the playing area, drawn under the menu bar, that hands the first finger's
// touches to its controller in screen pixels. A drag step of a pixel or less is jitter, not a
// move, and is dropped before the finger is even looked at.
class TouchpadView : public Framework::UiView,
                     public Engine::Ui::IDragHandler,
                     public Engine::Ui::IPointerDownHandler,
                     public Engine::Ui::IPointerUpHandler {
 public:
  using Action = std::function<void(const Engine::Core::Vector2& position)>;

  void OnDrag(Engine::Ui::PointerEventData& eventData) override;
  void OnPointerDown(Engine::Ui::PointerEventData& eventData) override;
  void OnPointerUp(Engine::Ui::PointerEventData& eventData) override;

  void SetDragAction(Action action) { _dragAction = std::move(action); }
  void SetPointerDownAction(Action action) { _pointerDownAction = std::move(action); }
  void SetPointerUpAction(Action action) { _pointerUpAction = std::move(action); }

 private:
  Action _dragAction;
  Action _pointerDownAction;
  Action _pointerUpAction;
};

}  // namespace Ui::Windows

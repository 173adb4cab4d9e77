#pragma once

#include <functional>

#include "engine/rx/IObservable.h"

namespace Ui::Framework {

// Keeps a dialog from closing twice. A dialog stays on screen, and touchable, through its
// closing fade, so a second tap (on the same button or another of the dialog) would run a
// close handler again: a second back closes the window below, a second restart counts a second
// defeat. Every button handler of a dialog runs through its view's one latch: the latch is set
// before the handler's first step (handlers fire signals or show ads before they fade out),
// every later press of any of the dialog's buttons is ignored, and showing the view again
// clears it.
class DialogCloseLatch {
 public:
  // Runs the handler unless the dialog is already closing; true when it ran.
  bool Run(const std::function<void()>& handler);
  // The handler as a click subscriber that goes through the latch.
  [[nodiscard]] std::function<void(const Engine::Rx::Unit&)> Guard(std::function<void()> handler);
  void Clear() noexcept { closing_ = false; }
  [[nodiscard]] bool IsClosing() const noexcept { return closing_; }

 private:
  bool closing_ = false;
};

}  // namespace Ui::Framework

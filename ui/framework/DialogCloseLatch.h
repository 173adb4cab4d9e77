#pragma once

#include <functional>
#include <memory>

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
  bool Run(const std::function<void()>& handler) const;
  // The handler as a click subscriber that goes through the latch; it shares the latch's state,
  // so it stays safe whichever of the two goes first.
  [[nodiscard]] std::function<void(const Engine::Rx::Unit&)> Guard(std::function<void()> handler) const;
  void Clear() noexcept { *closing_ = false; }
  [[nodiscard]] bool IsClosing() const noexcept { return *closing_; }

 private:
  static bool Run(bool& closing, const std::function<void()>& handler);
  std::shared_ptr<bool> closing_ = std::make_shared<bool>(false);
};

}  // namespace Ui::Framework

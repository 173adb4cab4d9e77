#pragma once

#include <memory>
#include <utility>

#include "ui/framework/IWindow.h"

namespace Ui::Framework {

// The windows controller of the signal's layer announces a window: fired when a window was popped off the stack.
struct SignalCloseWindow {
  std::shared_ptr<IWindow> Window;
};

}  // namespace Ui::Framework

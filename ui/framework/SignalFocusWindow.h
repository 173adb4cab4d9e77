#pragma once

#include <memory>
#include <utility>

#include "ui/framework/IWindow.h"

namespace Ui::Framework {

// The windows controller of the signal's layer announces a window: fired right after SignalActiveWindow, for the same window.
struct SignalFocusWindow {
  std::shared_ptr<IWindow> Window;
};

}  // namespace Ui::Framework

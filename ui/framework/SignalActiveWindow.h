#pragma once

#include <memory>
#include <utility>

#include "ui/framework/IWindow.h"

namespace Ui::Framework {

// The windows controller of the signal's layer announces a window: fired when a window became the active one.
struct SignalActiveWindow {
  std::shared_ptr<IWindow> Window;
};

}  // namespace Ui::Framework

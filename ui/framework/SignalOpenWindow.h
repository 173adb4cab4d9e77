#pragma once

#include <optional>
#include <string>
#include <utility>

#include "ui/framework/WindowType.h"

namespace Ui::Framework {

// Asks the windows controller of the signal's layer to open a window: the one of a type, or the
// bound window with a name.
struct SignalOpenWindow {
  std::optional<WindowType> Type;
  std::string Name;

  explicit SignalOpenWindow(WindowType type) : Type(type) {}
  explicit SignalOpenWindow(std::string name) : Name(std::move(name)) {}
};

}  // namespace Ui::Framework

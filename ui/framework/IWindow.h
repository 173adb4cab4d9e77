#pragma once

#include <string>
#include <vector>

#include "ui/framework/IUiElement.h"
#include "ui/framework/UiWindowState.h"

namespace Ui::Framework {

// What the windows controller drives: a named window given states and backed out of them.
class IWindow {
 public:
  virtual ~IWindow() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
  virtual void SetState(const UiWindowState& state) = 0;
  virtual void Back() = 0;
  [[nodiscard]] virtual std::vector<IUiElement*> GetUiElements() = 0;
};

// Marks a window that leaves the window below it visible.
class IPopUp {
 public:
  virtual ~IPopUp() = default;
};

// Marks a window that stays shown (without focus) when a window opens over it.
class INoneHidden {
 public:
  virtual ~INoneHidden() = default;
};

}  // namespace Ui::Framework

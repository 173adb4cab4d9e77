/*
 * Abstract contract for driving a controller: its owner passes in states, has them processed, asks
 * about activity and focus, backs out, and collects the elements it exposes.
 */
#pragma once

#include <vector>

#include "ui/framework/IUiElement.h"
#include "ui/framework/UiWindowState.h"

namespace Ui::Framework {

class IUiController {
 public:
  virtual ~IUiController() = default;
  [[nodiscard]] virtual bool IsActive() const = 0;
  [[nodiscard]] virtual bool InFocus() const = 0;
  virtual void SetState(const UiControllerState& state) = 0;
  virtual void ProcessStateOrder() = 0;
  virtual void ProcessState() = 0;
  virtual void Back() = 0;
  [[nodiscard]] virtual std::vector<IUiElement*> GetUiElements() = 0;
};

}  // namespace Ui::Framework

#pragma once

#include <memory>
#include <vector>

#include "ui/framework/IWindow.h"

namespace Ui::Framework {

class IWindowsController {
 public:
  virtual ~IWindowsController() = default;
  // The open windows, bottom first; the last one was opened last.
  [[nodiscard]] virtual const std::vector<std::shared_ptr<IWindow>>& Windows() const = 0;
  // Closes every window.
  virtual void Reset() = 0;
};

}  // namespace Ui::Framework

/*
 * Abstract contract for a view that can be shown, hidden, ordered, placed under a parent transform
 * and destroyed, and that lists its addressable elements.
 */
#pragma once

#include <vector>

#include "engine/core/Fwd.h"
#include "ui/framework/IUiElement.h"

namespace Ui::Framework {

class IUiView {
 public:
  virtual ~IUiView() = default;
  [[nodiscard]] virtual bool IsShow() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  [[nodiscard]] virtual std::vector<IUiElement*> GetUiElements() = 0;
  virtual void SetOrder(int index) = 0;
  virtual void SetParent(Engine::Core::Transform* parent) = 0;
  virtual void Destroy() = 0;
};

}  // namespace Ui::Framework

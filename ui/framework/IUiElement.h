#pragma once

#include <string>

namespace Ui::Framework {

// An element of a view that interface automation can address by name: it reports the instance
// id of its scene object and can be highlighted and reset.
class IUiElement {
 public:
  virtual ~IUiElement() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
  [[nodiscard]] virtual int Id() const = 0;
  virtual void Highlight() = 0;
  virtual void Reset() = 0;
};

}  // namespace Ui::Framework

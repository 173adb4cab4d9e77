#pragma once

#include <vector>

namespace Ui::Framework {

// What can be touched on a canvas, for interface automation: nothing at all, or only the
// objects with the listed instance ids.
class IUiFilter {
 public:
  virtual ~IUiFilter() = default;
  [[nodiscard]] virtual bool BlockAll() const = 0;
  virtual void BlockAll(bool value) = 0;
  // Adds to the filter.
  virtual void SetFilter(const std::vector<int>& instanceIds) = 0;
  virtual void DropFilter() = 0;
};

}  // namespace Ui::Framework

#pragma once

#include <string>

namespace Ui::Framework {

class IWindowState {
 public:
  virtual ~IWindowState() = default;
  [[nodiscard]] virtual const std::string& CurrentWindowName() const = 0;
  virtual void CurrentWindowName(std::string name) = 0;
};

// The name of the window of a layer made active last; one per layer.
class WindowState final : public IWindowState {
 public:
  [[nodiscard]] const std::string& CurrentWindowName() const override { return currentWindowName_; }
  void CurrentWindowName(std::string name) override { currentWindowName_ = std::move(name); }

 private:
  std::string currentWindowName_;
};

}  // namespace Ui::Framework

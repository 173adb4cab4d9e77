#include "ui/framework/DialogCloseLatch.h"

#include <memory>
#include <utility>

namespace Ui::Framework {

bool DialogCloseLatch::Run(const std::function<void()>& handler) {
  if (closing_) return false;
  closing_ = true;
  if (handler) handler();
  return true;
}

std::function<void(const Engine::Rx::Unit&)> DialogCloseLatch::Guard(std::function<void()> handler) {
  return [this, handler = std::move(handler)](const Engine::Rx::Unit&) { Run(handler); };
}

}  // namespace Ui::Framework

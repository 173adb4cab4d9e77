/*
 * Runs a handler at most once until the shared flag is cleared.
 */
#include "ui/framework/DialogCloseLatch.h"

#include <utility>

namespace Ui::Framework {

bool DialogCloseLatch::Run(bool& closing, const std::function<void()>& handler) {
  if (closing) return false;
  // Set before the call, so a press arriving while the handler runs is refused; an empty handler
  // still sets it.
  closing = true;
  if (handler) handler();
  return true;
}

bool DialogCloseLatch::Run(const std::function<void()>& handler) const { return Run(*closing_, handler); }

std::function<void(const Engine::Rx::Unit&)> DialogCloseLatch::Guard(std::function<void()> handler) const {
  return [closing = closing_, handler = std::move(handler)](const Engine::Rx::Unit&) { Run(*closing, handler); };
}

}  // namespace Ui::Framework
